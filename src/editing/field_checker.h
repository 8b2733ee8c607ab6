#pragma once
// The spelling check of one field: walks its words from the start, passes
// the words the rules leave alone, applies the replacements chosen with
// "change all" for this field, and stops at each word the dictionary does
// not know, so that the user can change, ignore or add it.
#include <map>
#include <string>
#include <vector>

#include "editing/spell_dictionary.h"
#include "editing/spell_options.h"
#include "editing/word_scanner.h"

namespace vokra {

class FieldChecker {
 public:
  // Longest word checked; longer ones are passed.
  static constexpr size_t kLongestWord = 63;

  // `limit`: the most characters the field holds (0: no limit); a
  // replacement that would make the text longer is refused.
  FieldChecker(SpellDictionary& dictionary, const SpellOptions& options, std::string text, size_t limit = 0);

  // Moves to the next unknown word after the current one; false when there
  // is none up to the end of the range (the check is done).
  bool FindNextMisspelled();
  const std::string& Text() const { return text_; }
  WordBounds Current() const { return current_; }
  std::string CurrentWord() const { return text_.substr(current_.start, current_.length()); }
  // Whether the rules pass this word without asking the dictionary.
  bool Skipped(const std::string& word) const;

  // Replaces the current word (true when done).
  bool Change(const std::string& replacement);
  // Remembers the replacement for the rest of this field and replaces the
  // current word (an empty replacement is only remembered).
  bool ChangeAll(const std::string& replacement);
  // Accepts the word for every field until the program ends.
  void IgnoreAll(const std::string& word) { dictionary_.Ignore(word); }
  // Adds the word to the user dictionary; false when it could not be stored.
  bool Add(const std::string& word) { return dictionary_.Add(word); }
  std::vector<std::string> Suggestions() const { return dictionary_.Suggest(CurrentWord()); }
  const SpellOptions& Options() const { return options_; }
  SpellDictionary& Dictionary() const { return dictionary_; }
  void SetOptions(const SpellOptions& options) { options_ = options; }

 private:
  bool Replace(WordBounds bounds, const std::string& replacement);

  SpellDictionary& dictionary_;
  SpellOptions options_;
  std::string text_;
  size_t limit_;
  size_t rangeEnd_;
  WordBounds current_;
  std::map<std::string, std::string> replacements_;
};

}  // namespace vokra
