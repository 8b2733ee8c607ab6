#include "editing/spelling_files.h"

#include <unistd.h>

#include "platform/folders.h"
#include "platform/messages.h"

namespace vokra {
namespace {

constexpr int kCzechDataFile = 2101;

bool Writable(const std::filesystem::path& path) { return ::access(path.c_str(), W_OK) == 0; }

}  // namespace

std::optional<std::string> SpellingBaseOf(const std::string& dataFileName) {
  const size_t dot = dataFileName.rfind('.');
  if (dot == std::string::npos || dot == 0) return std::nullopt;
  return dataFileName.substr(0, dot);
}

std::optional<std::string> SpellingBase(bool czechSide, int languageNumber) {
  return SpellingBaseOf(MessageString(kCzechDataFile + (czechSide ? 0 : languageNumber)));
}

SpellingFiles LocateSpellingFiles(const std::string& base, const std::vector<std::filesystem::path>& folders,
                                  const std::filesystem::path& userFolder) {
  SpellingFiles files;
  std::filesystem::path folder = folders.empty() ? userFolder : folders.front();
  for (const auto& candidate : folders) {
    if (candidate.empty()) continue;
    if (FindFileNoCase(candidate / (base + ".DIC"))) {
      folder = candidate;
      break;
    }
  }
  files.dic = ResolveFileNoCase(folder / (base + ".DIC"));
  files.aff = ResolveFileNoCase(folder / (base + ".AFF"));
  const std::filesystem::path beside = ResolveFileNoCase(folder / (base + ".USD"));
  const std::filesystem::path own = ResolveFileNoCase(userFolder / (base + ".USD"));
  std::error_code ec;
  const bool besideExists = std::filesystem::exists(beside, ec);
  files.userDictionary = (besideExists ? Writable(beside) : Writable(folder)) ? beside : own;
  for (const auto& path : {beside, own}) {
    if (std::filesystem::exists(path, ec) &&
        (files.userDictionaries.empty() || files.userDictionaries.front() != path))
      files.userDictionaries.push_back(path);
  }
  return files;
}

}  // namespace vokra
