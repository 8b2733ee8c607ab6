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

std::string CurrentHeadword(CDictEngine& engine) {
  std::string head;
  engine.ReadPair(&head, nullptr, nullptr, nullptr);
  return TrimRight(head);
}

// The current headword as the look-up compares it.
std::string ComparableHeadword(CDictEngine& engine) { return CoreOf(CurrentHeadword(engine), LeadingSlash::Cuts); }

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

// Not found by the index, but the headword reached may still be the typed
// word (case, brackets or a longer headword aside).
bool WordMissing(CDictEngine& engine, const std::string& typed) {
  const std::string lowered = ToLowerCE(TrimRight(typed));
  const std::string head = ToLowerCE(CurrentHeadword(engine));
  const std::string core = CoreOf(head, LeadingSlash::Cuts);
  auto cut = [&](const std::string& s) {
    return s.size() > lowered.size() ? s.substr(0, lowered.size()) : std::string();
  };
  return lowered != head && lowered != core && lowered != cut(head) && lowered != cut(core);
}

}  // namespace

PlainLookupResult PlainLookup(CDictEngine& engine, const std::string& typed, bool baseWordFallback) {
  PlainLookupResult result;
  if (!engine.IsOpen()) return result;
  result.found = engine.FindTyped(typed);
  if (baseWordFallback && FallbackWanted(engine, typed, result.found) &&
      BaseFormFound(engine, typed, &result.baseWord))
    result.found = 1;
  result.wordMissing = !result.found && WordMissing(engine, typed);
  return result;
}

}  // namespace vokra
