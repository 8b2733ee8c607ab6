#pragma once
// Where the program's files live.
#include <filesystem>
#include <optional>
#include <string>

namespace vokra {

// The program folder: language catalogs (lang/), help pages (help/), the
// maker's pattern files (make/) and the run-time plugins. It is the running
// executable's own folder when that holds lang/, else ../share/vokra beside
// it (an installed tree); an executable inside the build tree uses the
// build's share/vokra, which the build lays out like the installed one.
// Tests may set another folder (an empty path goes back to the rule).
std::filesystem::path ProgramFolder();
void SetProgramFolder(const std::filesystem::path& folder);

// $XDG_CONFIG_HOME/Verbatix (default ~/.config/Verbatix), created on demand.
std::filesystem::path UserDataFolder();

// DOS-style names: the exact name first, then a case-insensitive match of the
// file name in its folder. Returns the path that exists, or nothing.
std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& path);
// Same, but returns the given path unchanged when nothing matches (so that
// creating a new file uses the name as written).
std::filesystem::path ResolveFileNoCase(const std::filesystem::path& path);

}  // namespace vokra
