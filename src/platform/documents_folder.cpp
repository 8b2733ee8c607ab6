#include "platform/documents_folder.h"

#include <cstdlib>
#include <fstream>

#include "platform/settings/settings_paths.h"

namespace vokra {

namespace {

std::string ConfigHome(const std::string& home) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && *config == '/') return config;
  return home + "/.config";
}

// The value of XDG_DOCUMENTS_DIR="..." in user-dirs.dirs; "" when absent.
std::string UserDirsDocuments(const std::string& home) {
  std::ifstream in(ConfigHome(home) + "/user-dirs.dirs");
  const std::string key = "XDG_DOCUMENTS_DIR=\"";
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, key.size(), key) != 0) continue;
    const auto end = line.rfind('"');
    if (end < key.size()) return "";
    std::string value = line.substr(key.size(), end - key.size());
    if (value.compare(0, 5, "$HOME") == 0) value = home + value.substr(5);
    return value.empty() || value.front() != '/' ? "" : value;
  }
  return "";
}

}  // namespace

std::string DocumentsFolder() {
  const char* home = std::getenv("HOME");
  if (!home || *home != '/') return "";
  std::string folder = UserDirsDocuments(home);
  if (folder.empty()) folder = std::string(home) + "/Documents";
  return WithTrailingSeparator(folder);
}

}  // namespace vokra
