#include "platform/folders.h"

#include <strings.h>
#include <unistd.h>

#include <cstdlib>

namespace vokra {

namespace {

std::filesystem::path& ProgramFolderOverride() {
  static std::filesystem::path folder;
  return folder;
}

std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec);
  return exe.parent_path();
}

bool HoldsCatalogs(const std::filesystem::path& folder) {
  std::error_code ec;
  return std::filesystem::is_directory(folder / "lang", ec);
}

[[maybe_unused]] bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  const auto relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

void SetProgramFolder(const std::filesystem::path& folder) { ProgramFolderOverride() = folder; }

std::filesystem::path ProgramFolder() {
  if (!ProgramFolderOverride().empty()) return ProgramFolderOverride();
  const auto exe = ExecutableFolder();
  if (HoldsCatalogs(exe)) return exe;
  const auto installed = exe.parent_path() / "share" / "vokra";
  if (HoldsCatalogs(installed)) return installed;
#ifdef VOKRA_BUILD_PROGRAM_DIR
  const std::filesystem::path build = VOKRA_BUILD_PROGRAM_DIR;
  if (IsInside(exe, build.parent_path().parent_path()) && HoldsCatalogs(build)) return build;
#endif
  return exe;
}

std::filesystem::path UserDataFolder() {
  std::filesystem::path base;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/') {
    base = config;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".config";
  } else {
    base = std::filesystem::temp_directory_path();
  }
  auto folder = base / "Verbatix";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return folder;
}

std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) return path;
  auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  auto wanted = path.filename().string();
  if (wanted.empty()) return std::nullopt;
  // The folder itself may be spelt in another case too.
  if (!std::filesystem::is_directory(folder, ec)) {
    if (!path.has_parent_path() || folder == folder.root_path()) return std::nullopt;
    auto resolved = FindFileNoCase(folder);
    if (!resolved) return std::nullopt;
    folder = *resolved;
  }
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    auto name = it->path().filename().string();
    if (strcasecmp(name.c_str(), wanted.c_str()) == 0) return it->path();
  }
  return std::nullopt;
}

std::filesystem::path ResolveFileNoCase(const std::filesystem::path& path) {
  return FindFileNoCase(path).value_or(path);
}

}  // namespace vokra
