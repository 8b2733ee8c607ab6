#include "app/ui_language.h"

#include <cctype>
#include <cstdlib>

namespace vokra {
namespace {

struct UiLanguageRow {
  const char* code;
  int language;
  const char* catalog;
};
constexpr UiLanguageRow kRows[] = {
    {"C", kUiCzech, "CZ"}, {"A", kUiEnglish, "EN"}, {"G", kUiGerman, "DE"}, {"S", kUiSlovak, "SK"}};

const UiLanguageRow* RowOf(int language) {
  for (const UiLanguageRow& row : kRows)
    if (row.language == language) return &row;
  return nullptr;
}

}  // namespace

std::string UiCodeOfLanguage(int language) {
  const UiLanguageRow* row = RowOf(language);
  return row ? row->code : kRows[0].code;
}

int UiLanguageOfCode(const std::string& code) {
  std::string upper = code;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const UiLanguageRow& row : kRows)
    if (upper == row.code) return row.language;
  return -1;
}

std::string CatalogCodeOfLanguage(int language) {
  const UiLanguageRow* row = RowOf(language);
  return row ? row->catalog : kRows[0].catalog;
}

int ChooseUiLanguage(int commandLine, const std::string& stored, int localePrimaryLanguage) {
  if (commandLine != 0) return commandLine;
  const int language = UiLanguageOfCode(stored);
  if (language < 0 || language > 65000) return localePrimaryLanguage & 0x3FF;
  return language;
}

int PrimaryLanguageOfLocale(const std::string& locale) {
  // Windows primary language identifiers of the ISO 639-1 codes we may meet.
  static const std::pair<const char*, int> kLanguages[] = {
      {"cs", 5},  {"en", 9},  {"de", 7},  {"sk", 27}, {"fr", 12}, {"it", 16}, {"es", 10},
      {"pl", 21}, {"hu", 14}, {"pt", 22}, {"sv", 29}, {"fi", 11}, {"hr", 26}, {"ru", 25}};
  const std::string language = locale.substr(0, locale.find_first_of("_.@"));
  for (const auto& [code, id] : kLanguages)
    if (language == code) return id;
  return kUiEnglish;
}

int SystemLocalePrimaryLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value && std::string(value) != "C" && std::string(value) != "POSIX")
      return PrimaryLanguageOfLocale(value);
  }
  return kUiEnglish;
}

}  // namespace vokra
