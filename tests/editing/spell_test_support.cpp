#include "spell_test_support.h"

#include <cstdlib>
#include <fstream>

#include "platform/folders.h"
#include "text/codepage.h"

namespace vokra::test {

SpellingFiles WriteTinyDictionary(const std::filesystem::path& folder, const std::string& base,
                                  const std::vector<std::string>& words) {
  std::ofstream(folder / (base + ".AFF")) << "SET UTF-8\nTRY aeiouyáéíóúůýěčďňřšťžbcdfghjklmnpqrstvwxz'\n";
  std::ofstream dic(folder / (base + ".DIC"));
  dic << words.size() << '\n';
  for (const auto& w : words) dic << w << '\n';
  dic.close();
  return LocateSpellingFiles(base, {folder}, folder / "user");
}

std::optional<SpellingFiles> CopyMadeDictionary(const std::string& base, const std::filesystem::path& into) {
  // Where vokra-make wrote them, else the Debian dictionaries it copies.
  std::vector<std::pair<std::filesystem::path, std::string>> candidates;
  if (const char* env = std::getenv("VOKRA_TEST_DATA")) candidates.emplace_back(env, base);
  if (const char* home = std::getenv("HOME"))
    candidates.emplace_back(std::filesystem::path(home) / ".config/Verbatix", base);
  candidates.emplace_back("/usr/share/hunspell", base == "CZ" ? "cs_CZ" : base == "ENCZ" ? "en_US" : base);
  for (const auto& [folder, name] : candidates) {
    const auto dic = FindFileNoCase(folder / (name + ".DIC"));
    const auto aff = FindFileNoCase(folder / (name + ".AFF"));
    if (!dic || !aff) continue;
    std::error_code ec;
    std::filesystem::copy_file(*dic, into / (base + ".DIC"), std::filesystem::copy_options::overwrite_existing, ec);
    if (!ec)
      std::filesystem::copy_file(*aff, into / (base + ".AFF"), std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) return std::nullopt;
    return LocateSpellingFiles(base, {into}, into / "user");
  }
  return std::nullopt;
}

std::string Cp(const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); }

}  // namespace vokra::test
