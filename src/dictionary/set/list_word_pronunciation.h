#pragma once
// The pronunciation line of a row of the word list or a result list, as the
// status bar shows it and the exports write it.
#include <string>

namespace vokra {

class SetCompanions;

// The row's foreign word cut before "[" or "(", looked up with the row's
// label as its gender; the line as stored (pronunciation bytes), trailing
// blanks removed; empty when no line was built.
std::string ListWordPronunciation(SetCompanions& companions, const std::string& foreignWord,
                                  const std::string& label);

}  // namespace vokra
