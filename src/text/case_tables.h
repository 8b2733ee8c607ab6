#pragma once
// Central-European case folding: a table of lower-case bytes and a table of
// upper-case bytes paired by position. The Cyrillic variant (language 4)
// adds the code page 1251 pairs that the Central-European one lacks. The
// active pair follows the language number (see language.h).
#include <string>
#include <string_view>

namespace vokra {

struct CaseTablePair {
  std::string_view lower;
  std::string_view upper;
};

// The pair used for a language number, and the pair currently active.
CaseTablePair CaseTablesFor(int languageNumber);
CaseTablePair ActiveCaseTables();

// Bytes not in the tables are returned unchanged. Repeated bytes pair by
// their first occurrence.
char ToUpperCE(char ch);
char ToLowerCE(char ch);
bool IsUpperCE(char ch);
bool IsLowerCE(char ch);

std::string ToUpperCE(std::string_view text);
std::string ToLowerCE(std::string_view text);
// Lowers only the first n bytes.
std::string ToLowerCEPrefix(std::string_view text, size_t n);

// Lowers the first letter when it is a capital; on the home side of a Czech
// dictionary (language 0 or 8) a leading "CH" becomes "ch". Returns whether
// anything was lowered.
bool LowerInitial(std::string& text, bool foreignSide);

// à è ì ò ù À È Ì Ò Ù (code page 1250) become á é í ó ú Á É Í Ó Ú.
std::string GraveToAcute(std::string_view text);

namespace detail {
// Called by SetLanguageNumber.
void SelectCaseTables(int languageNumber);
}  // namespace detail

}  // namespace vokra
