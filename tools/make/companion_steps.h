#pragma once
// The files that live beside the dictionary set, written after it:
//   word forms      COR4EN.DBF, COR4EN.CDX, COR4EN2.CDX (or COR4EN.DAT),
//                   from hunspell-en-us, hunspell-cs and the irregular forms;
//   pronunciations  GRAMEN.DBF, GRAMEN.CDX, PRONEN.DAT, through espeak-ng;
//   spelling        CZ.DIC/CZ.AFF and ENCZ.DIC/ENCZ.AFF.
// (EN for the English set; the German set's are COR4DE, GRAMDE, PRONDE and
// DECZ.DIC/DECZ.AFF.)
// Each is read back through the program's own readers after writing.
#include <filesystem>
#include <string>
#include <vector>

#include "freedict_pairs.h"
#include "irregular_forms.h"
#include "progress_bar.h"
#include "sources.h"
#include "word_form_sources.h"

namespace vokra::make {

// The foreign language of a set and the sources of its companion files.
struct CompanionLanguage {
  std::string code;   // "EN": COR4EN, GRAMEN, PRONEN
  int number = 2;     // language number: the spelling files' name
  std::string voice;  // espeak-ng voice of the pronunciations
  std::string affixes, words;         // the foreign Hunspell dictionary
  std::vector<IrregularForm> irregular;  // forms the affix rules miss
  bool czechSpelling = true;          // also write CZ.DIC/CZ.AFF
  bool capitalsMatter = false;        // the index tells trank from Trank
  BaseGuesses baseGuesses;            // for the foreign dictionary's words; may be empty
};

// The irregular forms of data/make for the foreign language `code` and for
// Czech. False with a message when the file cannot be read.
bool LoadIrregularFormsFor(const Sources& sources, const std::string& code,
                           std::vector<IrregularForm>* forms, std::string* error);

// The English side as the English set has it: hunspell-en-us and the
// irregular forms of data/make. False with a message when those cannot be read.
bool EnglishCompanionLanguage(const Sources& sources, CompanionLanguage* language,
                              std::string* error);

// pairs: the pairs the set was built from. False with a message on the first
// step that fails.
bool WriteCompanionFiles(const std::filesystem::path& out, const Sources& sources,
                         const CompanionLanguage& language, const std::vector<WordPair>& pairs,
                         ProgressBar& progress, std::string* error);

}  // namespace vokra::make
