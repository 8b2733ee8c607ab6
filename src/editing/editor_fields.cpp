#include "editing/editor_fields.h"

#include "text/case_tables.h"
#include "text/text_helpers.h"

namespace vokra {

EditorFields FieldsOfPair(const WordPair& pair) {
  EditorFields fields;
  fields[EditorFields::Headword] = TrimRight(pair.headword);
  fields[EditorFields::Translation] = TrimRight(pair.translation);
  fields[EditorFields::Type] = TrimRight(pair.type).substr(0, 1);
  for (int i = 0; i < 3; ++i)
    fields[EditorFields::Label1 + i] = i < static_cast<int>(pair.label.size()) ? pair.label.substr(i, 1) : "";
  return fields;
}

WordPair PairOfFields(const EditorFields& fields, const EditorFields& original) {
  WordPair pair;
  pair.headword = fields[EditorFields::Headword];
  pair.translation = fields[EditorFields::Translation];
  pair.type = fields[EditorFields::Type];
  if (fields != original) {
    pair.type = ToLowerCE(pair.type);
    if (pair.type.empty()) pair.type.assign(1, 'u');
  }
  for (int f = EditorFields::Label1; f <= EditorFields::Label3; ++f) pair.label += fields[f].substr(0, 1);
  return pair;
}

bool HeadwordMissing(const EditorFields& fields) {
  return TrimRight(TrimLeft(fields[EditorFields::Headword])).empty();
}

}  // namespace vokra
