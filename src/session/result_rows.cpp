#include "session/result_rows.h"

#include <cstring>

#include "text/case_tables.h"
#include "text/language.h"

namespace vokra {
namespace {

std::string TrimWhite(const std::string& text) {
  const char* white = " \t\r\n";
  const size_t start = text.find_first_not_of(white);
  if (start == std::string::npos) return {};
  return text.substr(start, text.find_last_not_of(white) - start + 1);
}

}  // namespace

std::string ResultDisplayType(const std::string& type, bool toolsSwitch) {
  std::string shown = ToUpperCE(type);
  if (shown.empty()) return shown;
  const unsigned char first = static_cast<unsigned char>(shown[0]);
  if (first == 'U') return {};
  if (!toolsSwitch && first >= 33 && first <= 47) return {};
  return shown;
}

std::string ResultDisplayLabel(const std::string& label, int languageNumber, bool clenSwitch) {
  if (languageNumber == kLanguageEnglish || clenSwitch || label.empty()) return label;
  if (std::strchr("resmf", label[0]) != nullptr) return label.substr(0, 1);
  return {};
}

std::vector<WordListRow> ShownResultRows(const std::vector<ResultRow>& rows, long limit,
                                         const TypeColours& colours, const ListRules& rules,
                                         int languageNumber) {
  std::vector<WordListRow> shown;
  for (const ResultRow& row : rows) {
    if (static_cast<long>(shown.size()) >= limit) break;
    WordListRow r;
    r.headword = row.pair.headword;
    r.translation = row.pair.translation;
    r.type = ResultDisplayType(row.pair.type, rules.toolsSwitch);
    r.label = ResultDisplayLabel(row.pair.label, languageNumber, rules.clenSwitch);
    r.record = row.record;
    const std::string trimmedType = TrimWhite(r.type);
    r.coloured = !trimmedType.empty();
    if (r.coloured) r.typeColour = colours.Of(trimmedType);
    shown.push_back(std::move(r));
  }
  return shown;
}

}  // namespace vokra
