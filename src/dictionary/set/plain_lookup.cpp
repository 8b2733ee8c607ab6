#include "dictionary/set/plain_lookup.h"

#include "text/case_tables.h"
#include "text/text_helpers.h"

namespace vokra {

namespace {

// The word-form text as a second lookup word: trimmed, cut before "*" and "/".
std::string BaseLookupWord(const std::string& form) {
  std::string base = TrimLeft(TrimRight(form));
  base = base.substr(0, base.find_first_of("*/"));
  return TrimRight(base);
}

// The current headword as the main window compares it: trailing blanks
// removed, cut before "(" and "/", trailing blanks removed again.
std::string ComparableHeadword(CDictEngine& engine) {
  std::string head;
  engine.ReadPair(&head, nullptr, nullptr, nullptr);
  head = TrimRight(head);
  return TrimRight(head.substr(0, head.find_first_of("(/")));
}

bool StartsWith(const std::string& text, const std::string& head) {
  return text.compare(0, head.size(), head) == 0;
}

bool FallbackWanted(CDictEngine& engine, const std::string& typed, int found) {
  if (!found) return true;
  const std::string lowered = ToLowerCE(TrimRight(typed));
  const std::string head = ComparableHeadword(engine);
  return head != lowered && !StartsWith(head, lowered + " ") && !StartsWith(lowered + " ", head);
}

// Tries the base form of `typed`; on success the engine stays on its entry.
bool BaseFormFound(CDictEngine& engine, const std::string& typed, std::string* base) {
  std::string form;
  if (!engine.Companions().BaseForm(typed, &form)) return false;
  form = TrimLeft(TrimRight(form));
  const bool starred = form.find('*') != std::string::npos;
  const std::string word = BaseLookupWord(form);
  if (word.empty()) return false;
  const long remembered = engine.CurrentRecord();
  if (engine.FindTyped(word)) {
    const std::string head = ComparableHeadword(engine);
    if (head == word || (!starred && StartsWith(word + " ", head))) {
      *base = word;
      return true;
    }
  }
  engine.GoRecord(remembered);
  return false;
}

}  // namespace

PlainLookupResult PlainLookup(CDictEngine& engine, const std::string& typed, bool baseWordFallback) {
  PlainLookupResult result;
  if (!engine.IsOpen()) return result;
  result.found = engine.FindTyped(typed);
  if (baseWordFallback && FallbackWanted(engine, typed, result.found) &&
      BaseFormFound(engine, typed, &result.baseWord))
    result.found = 1;
  return result;
}

}  // namespace vokra
