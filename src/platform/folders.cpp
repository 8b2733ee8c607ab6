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

}  // namespace

void SetProgramFolder(const std::filesystem::path& folder) { ProgramFolderOverride() = folder; }

std::filesystem::path ProgramFolder() {
  if (!ProgramFolderOverride().empty()) return ProgramFolderOverride();
  auto exe = ExecutableFolder();
  auto installed = exe.parent_path() / "share" / "vokra";
  if (HoldsCatalogs(installed)) return installed;
  return exe;
}

std::filesystem::path DataFolder() {
  if (const char* env = std::getenv("VOKRA_DATA_DIR"); env && *env) return env;
  auto program = ProgramFolder();
  if (HoldsCatalogs(program)) return program;
  if (HoldsCatalogs(program / "data")) return program / "data";
#ifdef VOKRA_SOURCE_DATA_DIR
  // A build tree: the executables sit in build/..., the data in the sources.
  if (HoldsCatalogs(VOKRA_SOURCE_DATA_DIR)) return VOKRA_SOURCE_DATA_DIR;
#endif
  return program;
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
