#pragma once
// The process-wide language number: which foreign language the open
// dictionary set is in. It selects the foreign-side alphabet, the capital
// test and the case tables. It is 0 until a set is opened.
#include <string>
#include <string_view>
#include <vector>

namespace vokra {

// Language numbers run from 0 to kLanguageCount - 1.
constexpr int kLanguageCount = 15;
constexpr int kLanguageRussian = 4;

int LanguageNumber();

// Makes n the current language number and switches the case tables with
// it. Numbers outside 0..14 select 0.
void SetLanguageNumber(int n);

}  // namespace vokra
