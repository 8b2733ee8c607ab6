#pragma once
// One language's spelling knowledge: a Hunspell dictionary (<base>.DIC with
// <base>.AFF), the words of the user dictionary (<base>.USD, one word a
// line, UTF-8) and the words the user chose to ignore while the program
// runs. Words come and go in the code page of their dictionary side; they
// reach Hunspell in the dictionary's own encoding.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "editing/letter_class.h"
#include "editing/spelling_files.h"
#include "text/codepage.h"

class Hunspell;

namespace vokra {

class SpellDictionary {
 public:
  // Loads the dictionary; null when the .DIC or .AFF is missing, unreadable
  // or not a spelling dictionary.
  static std::unique_ptr<SpellDictionary> Load(const SpellingFiles& files, CodePage cp);
  ~SpellDictionary();
  SpellDictionary(const SpellDictionary&) = delete;
  SpellDictionary& operator=(const SpellDictionary&) = delete;

  // Whether the word (code-page text) is correct, added or ignored.
  bool IsCorrect(const std::string& word) const;
  // Up to `limit` suggestions, best first; suggestions the code page cannot
  // hold are left out.
  std::vector<std::string> Suggest(const std::string& word, size_t limit = 10) const;
  // Accepts the word from now on and appends it to the user dictionary
  // (created with the first word). False when the file could not be
  // written: the word is then accepted only until the program ends.
  bool Add(const std::string& word);
  // Accepts the word until the program ends.
  void Ignore(const std::string& word);

  const LetterClass& Letters() const { return letters_; }
  const SpellingFiles& Files() const { return files_; }
  CodePage CodePageOfWords() const { return cp_; }

 private:
  SpellDictionary(const SpellingFiles& files, CodePage cp);
  // Code-page text <-> the dictionary's encoding; false when a character
  // has no place on the other side.
  bool ToDictionary(const std::string& word, std::string* out) const;
  bool FromDictionary(const std::string& word, std::string* out) const;
  void ReadUserDictionary(const std::filesystem::path& path);

  SpellingFiles files_;
  CodePage cp_;
  LetterClass letters_;
  std::unique_ptr<Hunspell> hunspell_;
  std::string encoding_;  // as the .AFF names it ("UTF-8", "ISO8859-2", ...)
  bool utf8_ = true;
  std::set<std::string> ignored_;  // code-page text
};

// Checks that a .DIC and .AFF look like a spelling dictionary Hunspell can
// read: both readable, the .AFF free of NUL bytes, the .DIC starting with its
// word count. The first file that fails (the .AFF checked first); none when
// both look right.
std::optional<std::filesystem::path> UnusableSpellingFile(const std::filesystem::path& dic,
                                                          const std::filesystem::path& aff);

// The dictionaries loaded so far in this process, by .DIC path, so that
// added and ignored words hold for every field checked until the program
// ends and a dictionary is read once. Null when it cannot be loaded (tried
// again next time).
SpellDictionary* SharedSpellDictionary(const SpellingFiles& files, CodePage cp);

}  // namespace vokra
