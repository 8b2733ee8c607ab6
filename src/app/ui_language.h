#pragma once
// The interface languages the program has catalogs for, and how the one to
// use is chosen: the command line, then the stored setting, then the
// system locale's primary language.
#include <string>

namespace vokra {

// Primary language identifiers of the rows.
constexpr int kUiCzech = 5;
constexpr int kUiEnglish = 9;
constexpr int kUiGerman = 7;
constexpr int kUiSlovak = 27;

// The one-letter code of a language ("C", "A", "G", "S"); "C" when the
// language has no row.
std::string UiCodeOfLanguage(int language);
// The language of a code, compared upper-cased; -1 when there is none.
int UiLanguageOfCode(const std::string& code);
// The catalog of a language: CZ, EN, DE, SK; Czech for a language without a row.
std::string CatalogCodeOfLanguage(int language);

// The interface language: commandLine when set (non-zero), else the stored
// code when known, else the locale's primary language.
int ChooseUiLanguage(int commandLine, const std::string& stored, int localePrimaryLanguage);

// The primary language of the system locale (LC_ALL, LC_MESSAGES, LANG), as
// a Windows primary language identifier; 9 (English) when none is set.
int SystemLocalePrimaryLanguage();
// The primary language identifier of a locale name such as "cs_CZ.UTF-8".
int PrimaryLanguageOfLocale(const std::string& locale);

}  // namespace vokra
