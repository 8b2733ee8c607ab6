#pragma once
// How the results window shows the rows of a result list. Its rules differ
// from the word list's in two points: a type starting with "@", ";" or ":"
// keeps its text, and labels are shortened for Russian as well.
// Every row shown (up to "NUMLIST") gets its type colour.
#include <string>
#include <vector>

#include "dictionary/set/list_search.h"
#include "session/list_rows.h"

namespace vokra {

// Upper-cased; empty for types starting with "U", and (unless the "Tools"
// switch is on) for types starting with a character from "!" to "/".
std::string ResultDisplayType(const std::string& type, bool toolsSwitch);
// For languages other than English, unless the "Clen" switch is on, only a
// first character from "resmf" is shown.
std::string ResultDisplayLabel(const std::string& label, int languageNumber, bool clenSwitch);

std::vector<WordListRow> ShownResultRows(const std::vector<ResultRow>& rows, long limit,
                                         const TypeColours& colours, const ListRules& rules,
                                         int languageNumber);

}  // namespace vokra
