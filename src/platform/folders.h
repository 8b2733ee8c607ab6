#pragma once
// Where the program's files live.
#include <filesystem>
#include <optional>
#include <string>

namespace vokra {

// The folder of the running executable, or ../share/vokra beside it in an
// installed tree (the one that holds lang/); can be overridden for tests.
std::filesystem::path ProgramFolder();
// The folder holding language catalogs and shipped data.
std::filesystem::path DataFolder();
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
