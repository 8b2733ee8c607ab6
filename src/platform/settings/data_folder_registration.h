#pragma once
// The program finds dictionary sets through a search list: [DIRECTORIES]
// PATH in the user's MOSKETA.INI, folders separated by ';' (then VOKRADIR,
// the program folder and the working folder). A folder the maker has built
// into is put at the front of that list, unless it is listed already, so the
// program finds what was made wherever it was made.
#include <filesystem>
#include <string>

namespace vokra {

// False with the reason in *error when the list cannot be written.
bool RegisterDataFolder(const std::filesystem::path& folder, std::string* error);

}  // namespace vokra
