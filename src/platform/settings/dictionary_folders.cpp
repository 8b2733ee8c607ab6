#include "platform/settings/dictionary_folders.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/folders.h"
#include "platform/messages.h"
#include "platform/settings/data_file_search.h"
#include "platform/settings/settings_paths.h"

namespace vokra {

namespace {

constexpr int kSearchVariableMessage = 49;
constexpr int kFirstDataFile = 2101;
constexpr int kLastDataFile = 2115;

bool ValidUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (size_t j = 1; j < length; ++j)
      if ((static_cast<unsigned char>(text[i + j]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

bool HoldsASet(const std::string& folder) {
  const std::string prefix = WithTrailingSeparator(folder);
  for (int n = kFirstDataFile; n <= kLastDataFile; ++n) {
    const std::string& name = MessageString(n);
    if (!name.empty() && FindFileNoCase(prefix + name)) return true;
  }
  return false;
}

void AddFolders(const std::string& list, std::vector<NamedFolder>* folders) {
  size_t begin = 0;
  while (begin <= list.size()) {
    size_t end = list.find_first_of(";,", begin);
    if (end == std::string::npos) end = list.size();
    std::string part = list.substr(begin, end - begin);
    part.erase(0, std::min(part.size(), part.find_first_not_of(' ')));
    const bool known = std::any_of(folders->begin(), folders->end(),
                                   [&](const NamedFolder& named) { return named.folder == part; });
    if (!part.empty() && !known) folders->push_back({part, ProblemOfFolder(part)});
    begin = end + 1;
  }
}

}  // namespace

FolderProblem ProblemOfFolder(const std::string& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) {
    if (errno == EACCES) return FolderProblem::NotReadable;
    return ValidUtf8(folder) ? FolderProblem::Missing : FolderProblem::BadName;
  }
  if (!S_ISDIR(info.st_mode)) return FolderProblem::NotAFolder;
  DIR* listing = ::opendir(folder.c_str());
  if (!listing) return errno == EACCES ? FolderProblem::NotReadable : FolderProblem::Missing;
  ::closedir(listing);
  return HoldsASet(folder) ? FolderProblem::None : FolderProblem::NoSet;
}

std::vector<NamedFolder> NamedDictionaryFolders() {
  std::vector<NamedFolder> folders;
  AddFolders(SharedSearchList(), &folders);
  if (const char* variable = std::getenv(MessageString(kSearchVariableMessage).c_str())) AddFolders(variable, &folders);
  return folders;
}

}  // namespace vokra
