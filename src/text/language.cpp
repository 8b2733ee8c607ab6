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

}  // namespace vokra
