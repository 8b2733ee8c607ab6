#include "platform/settings/companion_translator.h"

#include <fstream>

#include "platform/folders.h"
#include "platform/profile.h"
#include "platform/settings/settings_keys.h"
#include "platform/settings/settings_paths.h"

namespace vokra {

namespace {
constexpr size_t kValueLimit = 254;
}

std::string TranslatorRegistrationPath() {
  std::string folder = GetUserDataFolder();
  if (folder.empty()) return {};
  return folder + "registry/CLSID/{5C3A1E77-2D94-4f0b-9A61-7E2B40D8C315}/InprocServer32";
}

bool FindTranslatorIni(const std::string& registrationFile, std::string* path) {
  path->clear();
  std::ifstream in(registrationFile);
  if (!in) return false;
  std::string line;
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  size_t equals = line.find('=');
  if (equals == std::string::npos) return false;
  std::string data = line.substr(equals + 1);
  if (data.size() > kValueLimit) data.resize(kValueLimit);
  if (data.empty() || !FileExists(data)) return false;
  auto candidate = FindFileNoCase(WithTrailingSeparator(DirectoryPart(data)) + "TRANSLAT.INI");
  if (!candidate) return false;
  *path = candidate->string();
  return true;
}

bool FindTranslatorIni(std::string* path) {
  return FindTranslatorIni(TranslatorRegistrationPath(), path);
}

std::string ReadUiLanguageSetting() {
  std::string companion;
  if (FindTranslatorIni(&companion)) {
    std::string value = ProfileFile(companion).GetProfileString("Language", "Language of Menu", "");
    return value.size() > 4095 ? value.substr(0, 4095) : value;
  }
  return GetSettingText(Setting::LanguageOfMenu);
}

}  // namespace vokra
