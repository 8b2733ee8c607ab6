#pragma once
// The process-wide language number: which foreign language the open
// dictionary set is in. It selects the foreign-side alphabet, the capital
// test and the case tables. It is 0 until a set is opened.
#include <string>
#include <string_view>
#include <vector>

namespace vokra {

// Language numbers run from 0 to kLanguageCount - 1, in the order of the
// language codes (message strings 2000 + number).
constexpr int kLanguageCount = 15;
constexpr int kLanguageCzech = 0;
constexpr int kLanguageLatin = 1;
constexpr int kLanguageEnglish = 2;
constexpr int kLanguageGerman = 3;
constexpr int kLanguageRussian = 4;
constexpr int kLanguageItalian = 5;
constexpr int kLanguageFrench = 6;
constexpr int kLanguageSpanish = 7;
constexpr int kLanguageSlovak = 8;
constexpr int kLanguagePolish = 9;
constexpr int kLanguageHungarian = 10;
constexpr int kLanguagePortuguese = 11;
constexpr int kLanguageSwedish = 12;
constexpr int kLanguageFinnish = 13;
constexpr int kLanguageCroatian = 14;

int LanguageNumber();

// Makes n the current language number and switches the case tables with
// it. Numbers outside 0..14 select 0.
void SetLanguageNumber(int n);

}  // namespace vokra
