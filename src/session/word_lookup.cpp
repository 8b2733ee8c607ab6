#include "session/word_lookup.h"

#include "dictionary/set/dict_engine.h"
#include "dictionary/set/plain_lookup.h"
#include "session/list_display.h"
#include "session/lookup_history.h"
#include "session/main_options.h"
#include "text/alphabet.h"
#include "text/case_tables.h"
#include "text/text_helpers.h"

namespace vokra {
namespace {

std::string CurrentHeadword(CDictEngine& engine) {
  std::string head;
  engine.ReadPair(&head, nullptr, nullptr, nullptr);
  return head;
}

bool StartsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

}  // namespace

std::string LookupText(const std::string& input) {
  return std::string(BeforeNoteOrAlternative(input, LeadingSlash::Kept));
}

TypingResult WordLookup::Typed(const std::string& text, bool searchAsYouType) {
  TypingResult result;
  if (!engine_.IsOpen() || text.empty()) return result;
  const long remembered = engine_.CurrentRecord();
  engine_.FindTyped(text);
  std::string head = CurrentHeadword(engine_);
  if (!StartsWith(head, text)) {
    engine_.FindTyped(text + "!");
    head = CurrentHeadword(engine_);
    std::string typed = text, found = head.substr(0, text.size());
    if (engine_.HasLoup()) {
      EncodeKey(typed, engine_.Direction() == 0);
      EncodeKey(found, engine_.Direction() == 0);
    }
    result.mismatch = found.compare(0, typed.size(), typed) != 0;
  }
  if (searchAsYouType) {
    result.listFollows = true;
    result.candidate = engine_.CurrentRecord();
  } else {
    engine_.GoRecord(remembered);
  }
  return result;
}

// Positions on the typed text; true when the headword reached is the word
// itself (with or without its bracketed or slashed rest).
bool WordLookup::MatchesHeadword(const std::string& typed, size_t* commonPrefix) {
  const std::string t = ToLowerCE(TrimRight(typed));
  engine_.FindTyped(typed);
  const std::string h = ToLowerCE(TrimRight(CurrentHeadword(engine_)));
  size_t n = 0;
  while (n < t.size() && n < h.size() && t[n] == h[n]) ++n;
  *commonPrefix = n;
  return t == h || t == CoreOf(h, LeadingSlash::Cuts);
}

LookupResult WordLookup::LookupInput(const std::string& input, bool firstPass) {
  LookupResult result;
  const std::string text = LookupText(input);
  if (!engine_.IsOpen() || text.empty()) return result;
  if (!firstPass || !options_.On(MainOption::BothDirections)) return PlainLookup(text, true, true);

  result.ran = true;
  size_t firstPrefix = 0, otherPrefix = 0;
  if (MatchesHeadword(text, &firstPrefix)) {
    result.found = true;
    history_.Record(engine_.CurrentRecord());
    return result;
  }
  const long firstRecord = engine_.CurrentRecord();
  engine_.ToggleDirection();
  const bool foundOther = MatchesHeadword(text, &otherPrefix);
  if (foundOther || otherPrefix > firstPrefix) {
    // The other side knows the word better: the window turns round.
    result.found = foundOther;
    result.directionChanged = true;
    history_.Record(engine_.CurrentRecord());
    return result;
  }
  result.showNotice = options_.On(MainOption::WordNotFound);
  engine_.ToggleDirection();
  engine_.GoRecord(firstRecord);
  history_.Record(engine_.CurrentRecord());
  return result;
}

LookupResult WordLookup::PlainLookup(const std::string& text, bool recordHistory, bool notify) {
  LookupResult result;
  if (!engine_.IsOpen()) return result;
  result.ran = true;
  const PlainLookupResult plain = vokra::PlainLookup(engine_, text, options_.On(MainOption::BaseWord));
  result.found = plain.found != 0;
  result.baseForm = plain.baseWord;
  if (recordHistory) history_.Record(engine_.CurrentRecord());
  result.showNotice = notify && plain.wordMissing && options_.On(MainOption::WordNotFound);
  return result;
}

}  // namespace vokra
