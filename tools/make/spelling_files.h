#pragma once
// The spelling dictionaries of the entry editor's spelling check: Hunspell
// dictionaries under the names the check looks for in the program folder.
//
// The check names a side's main dictionary <base>.DIC with its affix rules
// <base>.AFF beside it, where <base> is the language's word-list name up to
// its last "." (message strings 2101 + n of the language module):
//   Czech side (message 2101, "CZ.DBF")     -> CZ.DIC and CZ.AFF
//   English side (message 2103, "ENCZ.DBF") -> ENCZ.DIC and ENCZ.AFF
// The files keep Hunspell's own format and the encoding their SET line
// names (UTF-8 for hunspell-cs and hunspell-en-us); the check converts its
// code page 1250 words to that encoding. So they are copied unchanged.
#include <string>
#include <vector>

namespace vokra::make {

// <base> of the spelling files for a language number (0 Czech, 2 English),
// from the language module's word-list name; empty when there is none.
std::string SpellingBaseName(int languageNumber);

struct SpellingCopy {
  std::string dicPath, affPath;  // written
  long words = 0;                // the word count the .dic states
};

// Copies a Hunspell .dic/.aff pair to <folder>/<base>.DIC and .AFF.
// False with a message when a file cannot be read or written.
bool WriteSpellingFiles(const std::string& sourceAff, const std::string& sourceDic,
                        const std::string& folder, const std::string& base, SpellingCopy* copy,
                        std::string* error);

// Opens the written pair with Hunspell and checks that it accepts the words
// of a spread of its own lines (about `samples`) that stand alone. Empty
// text when all is well, else what is wrong.
std::string VerifySpellingFiles(const SpellingCopy& copy, long samples = 500);

}  // namespace vokra::make
