#pragma once
// Spelling dictionaries for the tests: a tiny one written on the spot, and
// copies of the ones vokra-make made (skipped when there are none).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editing/spelling_files.h"

namespace vokra::test {

// <folder>/<base>.AFF and .DIC holding `words` (UTF-8), with a TRY line so
// that Hunspell suggests one-letter changes.
SpellingFiles WriteTinyDictionary(const std::filesystem::path& folder, const std::string& base,
                                  const std::vector<std::string>& words);

// The spelling files vokra-make made ($VOKRA_TEST_DATA, else
// ~/.config/Verbatix; else the Debian dictionary it makes them from),
// copied as <base>.DIC/.AFF into `into`; nothing when there are none.
std::optional<SpellingFiles> CopyMadeDictionary(const std::string& base, const std::filesystem::path& into);

// Code-page 1250 text from UTF-8.
std::string Cp(const std::string& utf8);

}  // namespace vokra::test
