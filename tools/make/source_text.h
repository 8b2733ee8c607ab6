#pragma once
// Reads a whole source file into memory.
#include <string>

namespace vokra::make {

// False with "cannot read PATH" in *error when the file cannot be opened.
bool ReadSourceText(const std::string& path, std::string* text, std::string* error);

}  // namespace vokra::make
