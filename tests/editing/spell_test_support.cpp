#include "spell_test_support.h"

#include <cstdlib>
#include <fstream>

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
  std::vector<std::filesystem::path> candidates;
  if (const char* env = std::getenv("VOKRA_TEST_DATA")) candidates.emplace_back(env);
  candidates.emplace_back("/work/data-app");
  if (const char* home = std::getenv("HOME")) candidates.emplace_back(std::filesystem::path(home) / ".config/Verbatix");
  for (const auto& folder : candidates) {
    std::error_code ec;
    if (!std::filesystem::exists(folder / (base + ".DIC"), ec) || !std::filesystem::exists(folder / (base + ".AFF"), ec))
      continue;
    for (const char* ext : {".DIC", ".AFF"})
      std::filesystem::copy_file(folder / (base + ext), into / (base + ext),
                                 std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) return std::nullopt;
    return LocateSpellingFiles(base, {into}, into / "user");
  }
  return std::nullopt;
}

std::string Cp(const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); }

}  // namespace vokra::test
