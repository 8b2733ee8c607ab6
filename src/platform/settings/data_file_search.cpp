#include "platform/settings/data_file_search.h"

#include <cstdlib>

#include "platform/folders.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "platform/settings/settings_paths.h"

namespace vokra {

namespace {

constexpr size_t kPathTextLimit = 254;
constexpr int kSearchVariableMessage = 49;

std::string ProgramSharedFile() {
  return WithTrailingSeparator(ProgramFolder().string()) + "MOSKETA1.INI";
}
std::string UserSharedFile() {
  std::string folder = GetUserDataFolder();
  return folder.empty() ? std::string() : folder + "MOSKETA.INI";
}

std::string TrimBlanks(const std::string& text) {
  size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return {};
  size_t end = text.find_last_not_of(' ');
  return text.substr(begin, end - begin + 1);
}

std::string ReadSearchPath(const std::string& file) {
  if (file.empty()) return {};
  ProfileFile shared(file);
  std::string value = shared.GetProfileString("DIRECTORIES", "PATH", "");
  if (value.size() > kPathTextLimit) value.resize(kPathTextLimit);
  return value;
}

// An existing file by its DOS-style name (exact, then without regard to case).
bool Exists(const std::string& path, std::string* hit) {
  if (path.empty()) return false;
  auto found = FindFileNoCase(path);
  if (!found) return false;
  *hit = found->string();
  return true;
}

bool SearchList(const std::string& list, const std::string& fileName, std::string* hit) {
  size_t begin = 0;
  while (begin <= list.size()) {
    size_t end = list.find_first_of(";,", begin);
    if (end == std::string::npos) end = list.size();
    std::string part = list.substr(begin, end - begin);
    if (!part.empty()) {
      std::string candidate = WithTrailingSeparator(part) + fileName;
      if (Exists(candidate, hit)) return true;
      size_t first = candidate.find_first_not_of(' ');
      if (first != 0 && first != std::string::npos && Exists(candidate.substr(first), hit))
        return true;
    }
    begin = end + 1;
  }
  return false;
}

}  // namespace

std::string DataFileName(const std::string& languageCode) {
  return MessageString(2101 + LanguageNumberOfCode(languageCode));
}

std::string SharedSearchList() {
  std::string programValue = TrimBlanks(ReadSearchPath(ProgramSharedFile()));
  std::string list = ReadSearchPath(UserSharedFile());
  if (!programValue.empty()) list += ";" + programValue;
  return list;
}

DataFileSearch SearchDataFile(const std::string& languageCode) {
  DataFileSearch result;
  const std::string fileName = DataFileName(languageCode);
  if (fileName.empty()) return result;
  const char* variable = std::getenv(MessageString(kSearchVariableMessage).c_str());
  const std::string lists[2] = {SharedSearchList(), variable ? std::string(variable) : std::string()};
  for (const std::string& list : lists) {
    if (list.empty()) continue;
    result.noList = false;
    if (SearchList(list, fileName, &result.path)) {
      result.found = true;
      return result;
    }
  }
  // Then the program folder, the user's own folder (where the maker writes
  // a set: one restored from a backup, or whose MOSKETA.INI is lost, is found
  // there), and the current folder.
  if (Exists(WithTrailingSeparator(ProgramFolder().string()) + fileName, &result.path) ||
      Exists(WithTrailingSeparator(UserDataFolder().string()) + fileName, &result.path) ||
      Exists(fileName, &result.path)) {
    result.found = true;
    return result;
  }
  result.path = result.noList ? fileName : std::string();
  return result;
}

std::string FindDataFile(const std::string& languageCode) { return SearchDataFile(languageCode).path; }

bool DataFileExists(const std::string& languageCode) { return SearchDataFile(languageCode).found; }

bool LocateDataFile(const std::string& languageCode, std::string* path) {
  DataFileSearch search = SearchDataFile(languageCode);
  if (search.found && path) *path = search.path;
  return search.found;
}

int ReadSharedSettingInt(const std::string& section, const std::string& key, int defaultValue) {
  std::string file = ProgramSharedFile();
  if (!FileExists(file)) file = UserSharedFile();
  if (file.empty()) return defaultValue;
  return ProfileFile(file).GetProfileInt(section, key, defaultValue);
}

}  // namespace vokra
