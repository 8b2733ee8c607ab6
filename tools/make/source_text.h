#pragma once
// Reads a whole source file into memory.
#include <functional>
#include <string>

namespace vokra::make {

// False with "cannot read PATH" in *error when the file cannot be opened.
bool ReadSourceText(const std::string& path, std::string* text, std::string* error);

// Reads a source and hands its text to parse, which returns how many entries
// it read. False with a message when the file cannot be read or holds no
// entries ("PATH: no WHAT in it").
bool LoadSourceEntries(const std::string& path,
                       const std::function<long(const std::string&)>& parse, const char* what,
                       std::string* error);

}  // namespace vokra::make
