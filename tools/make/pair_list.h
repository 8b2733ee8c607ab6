#pragma once
// A plain word-pair list, for building a dictionary set of one's own words
// (vokra-make --pairs): UTF-8 text, one pair a line,
//     HEADWORD <tab> TRANSLATION [<tab> TYPE [<tab> LABEL]]
// Blank lines and lines starting with '#' are skipped.
#include <string>
#include <vector>

#include "freedict_pairs.h"

namespace vokra::make {

// Reads the list; false with "FILE:LINE: reason" in *error on the first line
// that is not a pair (nothing is returned then).
bool ReadPairList(const std::string& path, std::vector<WordPair>* pairs, std::string* error);

}  // namespace vokra::make
