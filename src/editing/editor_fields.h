#pragma once
// The six fields of the entry editor and how a word pair fills them and is
// filled from them: headword, translation, type and the label split into its
// first three characters, one a field.
#include <array>
#include <string>

#include "dictionary/set/dict_engine.h"

namespace vokra {

struct EditorFields {
  // Field numbers 1..6 in table order.
  enum Field { Headword = 1, Translation, Type, Label1, Label2, Label3 };
  static constexpr size_t kTextLimit = 240;

  std::array<std::string, 6> text;
  std::string& operator[](int field) { return text[field - 1]; }
  const std::string& operator[](int field) const { return text[field - 1]; }
  bool operator==(const EditorFields&) const = default;
};

// Fields from a pair as read (trailing blanks of the texts removed; label
// characters after the third are not carried over).
EditorFields FieldsOfPair(const WordPair& pair);
// The pair to store: the three label parts joined; when anything changed
// against `original`, the type lower-cased and an empty type "u".
WordPair PairOfFields(const EditorFields& fields, const EditorFields& original);
// A headword that is empty or only blanks cannot be stored.
bool HeadwordMissing(const EditorFields& fields);

}  // namespace vokra
