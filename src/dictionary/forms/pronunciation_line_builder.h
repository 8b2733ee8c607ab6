#pragma once
// The pronunciation line shown under the selected entry: each word of the
// headword looked up in the grammar word list, its pronunciation read from
// the pronunciation file (table source) or the grammar text file (text
// source), the pieces joined and bracketed. German lines name the article
// and the word instead: " der Haus (haus)".
#include <filesystem>
#include <string>

namespace vokra {

class CCorGrm;

// Where the pronunciation texts of the open set's language live.
struct PronunciationFiles {
  std::filesystem::path pronunciationFile;  // PRONxx.DAT: addressed by table pointers
  std::filesystem::path grammarTextFile;    // xxxx.GRM: addressed by text offsets
};

// Bytes of the pronunciation font used by the English article rule.
constexpr char kPhoneticEth = '\xF7';    // ð
constexpr char kPhoneticSchwa = '\xB6';  // ə

class PronunciationLineBuilder {
 public:
  explicit PronunciationLineBuilder(CCorGrm& grammar) : grammar_(grammar) {}

  void SetFiles(const PronunciationFiles& files);
  const PronunciationFiles& files() const { return files_; }
  // Forgets the cached line (the sources changed).
  void ClearCache();

  // Builds the line for a phrase in the current language (LanguageNumber()).
  // `gender` is the entry's label ("r", "s", "e" give the German article).
  // Returns 1 when a line was built (it may be empty), 0 when the grammar word
  // list has no source. `found` tells whether a grammar entry with a label was
  // met.
  int PronunciationLine(const std::string& phrase, const std::string& gender, std::string* line,
                        bool* found);
  // The pronunciation or grammar text file found shorter than the grammar
  // list points into (cut short, damaged); empty when none was met.
  const std::string& DamagedFile() const { return damaged_; }

 private:
  int Build(const std::string& phrase, const std::string& gender, std::string* line, bool* found);
  std::string TextOf(int status, const std::string& value) const;

  CCorGrm& grammar_;
  PronunciationFiles files_;
  bool cached_ = false;
  int cachedLanguage_ = -1;
  std::string cachedPhrase_, cachedGender_, cachedLine_;
  bool cachedFound_ = false;
  mutable std::string damaged_;
};

}  // namespace vokra
