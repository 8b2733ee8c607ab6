#pragma once
// The pattern files of the vocabulary trainer: for every trainer language a
// blank lesson ("SA.TVA", "SD.TVN", ...) that the first lesson is copied
// from when the trainer folder holds no lesson yet.
#include <filesystem>
#include <string>

namespace vokra::make {

// A new table at `path` with the lesson columns and 1231 blank records,
// written under a temporary name and renamed into place; false with *error.
bool WritePatternFile(const std::filesystem::path& path, std::string* error);

// Writes the pattern file of every trainer language into the folder: the
// missing ones, or all of them when `force`.
bool WriteTrainerPatterns(const std::filesystem::path& folder, bool force, std::string* error);

}  // namespace vokra::make
