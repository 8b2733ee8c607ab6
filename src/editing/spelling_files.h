#pragma once
// The spelling files of a dictionary side: the main dictionary <base>.DIC
// with its affix file <base>.AFF, and the user dictionary <base>.USD, a word
// list that receives the words the user adds. The base is the side's data
// file name without its extension: CZ for the Czech side (message string
// 2101, CZ.DBF), ENCZ for the English side (2103, ENCZ.DBF).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vokra {

struct SpellingFiles {
  std::filesystem::path dic, aff;
  // Where added words are written: beside the .DIC when that folder is
  // writable, else in the per-user folder.
  std::filesystem::path userDictionary;
  // Every user dictionary to read, the one written last.
  std::vector<std::filesystem::path> userDictionaries;
};

// The base of a side: the Czech side when `czechSide`, else the foreign side
// of the dictionary with `languageNumber`; nothing when the data file name
// has no "." or starts with it.
std::optional<std::string> SpellingBase(bool czechSide, int languageNumber);
std::optional<std::string> SpellingBaseOf(const std::string& dataFileName);

// Looks for <base>.DIC in each folder in turn (names matched regardless of
// case); the first folder holding it gives the .DIC and .AFF. When none
// does, the paths name the first folder (so that a message can name them).
SpellingFiles LocateSpellingFiles(const std::string& base, const std::vector<std::filesystem::path>& folders,
                                  const std::filesystem::path& userFolder);

}  // namespace vokra
