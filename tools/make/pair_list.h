#pragma once
// A plain word-pair list, for building a dictionary set of one's own words
// (vokra-make --pairs): UTF-8 text, one pair a line,
//     HEADWORD <tab> TRANSLATION [<tab> TYPE [<tab> LABEL]]
// Blank lines and lines starting with '#' are skipped, and so are lines
// that are not UTF-8 or hold control characters (each named in *skipped).
#include <string>
#include <vector>

#include "freedict_pairs.h"

namespace vokra::make {

// Reads the list; false with "FILE:LINE: reason" in *error on the first line
// that is not a pair (nothing is returned then). *skipped (may be null)
// receives "FILE:LINE: reason" for each line left out for its characters.
bool ReadPairList(const std::string& path, std::vector<WordPair>* pairs, std::string* error,
                  std::vector<std::string>* skipped = nullptr);

}  // namespace vokra::make
