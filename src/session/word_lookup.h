#pragma once
// What the input box does with the dictionary engine: the typing step, the
// look-up on Enter (with the other direction tried when BothDirections is
// on) and the plain look-up with the base-word fallback. No widgets: the
// window turns the results into list refills, beeps and notices.
#include <string>

namespace vokra {

class CDictEngine;
class LookupHistory;
class MainOptions;

// The text of the input box that a look-up uses: cut before the first "("
// and, when a "/" is found past the first character, before that "/".
std::string LookupText(const std::string& input);

struct TypingResult {
  bool mismatch = false;      // the text begins no headword near the place found
  bool listFollows = false;   // SearchAsYouType: the list shows the new place
  long candidate = 0;         // the record that enters the history later
};

struct LookupResult {
  bool ran = false;              // a set was open and the text not empty
  bool found = false;
  bool directionChanged = false; // the word was taken from the other direction
  bool showNotice = false;       // the word-not-found notice is due
  std::string baseForm;          // the base form that was looked up, if any
};

class WordLookup {
 public:
  WordLookup(CDictEngine& engine, const MainOptions& options, LookupHistory& history)
      : engine_(engine), options_(options), history_(history) {}

  // A change of the input box (only with BeepOnMismatch or SearchAsYouType
  // on and a text that is not empty); the list follows when searchAsYouType.
  TypingResult Typed(const std::string& text, bool searchAsYouType);
  // Enter: firstPass allows the other direction.
  LookupResult LookupInput(const std::string& input, bool firstPass);
  LookupResult PlainLookup(const std::string& text, bool recordHistory, bool notify);

 private:
  bool MatchesHeadword(const std::string& typed, size_t* commonPrefix);

  CDictEngine& engine_;
  const MainOptions& options_;
  LookupHistory& history_;
};

}  // namespace vokra
