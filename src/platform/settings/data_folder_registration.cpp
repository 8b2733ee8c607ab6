#include "platform/settings/data_folder_registration.h"

#include "platform/profile.h"
#include "platform/settings/settings_paths.h"

namespace vokra {

namespace {

constexpr const char* kSection = "DIRECTORIES";
constexpr const char* kKey = "PATH";

std::filesystem::path Normal(const std::string& folder) {
  auto path = std::filesystem::path(folder).lexically_normal();
  return path.has_filename() ? path : path.parent_path();
}

bool Listed(const std::string& list, const std::filesystem::path& folder) {
  size_t begin = 0;
  while (begin <= list.size()) {
    size_t end = list.find_first_of(";,", begin);
    if (end == std::string::npos) end = list.size();
    const std::string part = list.substr(begin, end - begin);
    if (!part.empty() && Normal(part) == folder) return true;
    begin = end + 1;
  }
  return false;
}

}  // namespace

bool RegisterDataFolder(const std::filesystem::path& folder, std::string* error) {
  const std::string userFolder = GetUserDataFolder();
  if (userFolder.empty()) return *error = "no user folder for MOSKETA.INI", false;
  const auto absolute = Normal(std::filesystem::absolute(folder).string());
  ProfileFile shared(userFolder + "MOSKETA.INI");
  const std::string list = shared.GetProfileString(kSection, kKey, "");
  if (Listed(list, absolute)) return true;
  const std::string updated = list.empty() ? absolute.string() : absolute.string() + ";" + list;
  if (!shared.WriteProfileString(kSection, kKey, updated))
    return *error = "cannot write " + shared.path().string(), false;
  return true;
}

}  // namespace vokra
