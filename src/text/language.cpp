#include "text/language.h"

#include "text/case_tables.h"

namespace vokra {
namespace {
int g_languageNumber = 0;
}  // namespace

int LanguageNumber() { return g_languageNumber; }

void SetLanguageNumber(int n) {
  if (n < 0 || n >= kLanguageCount) n = 0;
  g_languageNumber = n;
  detail::SelectCaseTables(n);
}

int LanguageNumberOfCode(std::string_view code, const std::vector<std::string>& codes) {
  const size_t count = codes.size() < kLanguageCount ? codes.size() : kLanguageCount;
  for (size_t i = 0; i < count; ++i) {
    if (codes[i] == code) return static_cast<int>(i);
  }
  return 0;
}

int SetLanguageFromCode(std::string_view code, const std::vector<std::string>& codes) {
  int n = LanguageNumberOfCode(code, codes);
  SetLanguageNumber(n);
  return n;
}

}  // namespace vokra
