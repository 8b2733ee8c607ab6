#pragma once
// The four patterns the list search scans the dictionary with, built from
// the typed text (see CDictEngine::ScanForText):
//   first  the text as typed
//   second the text lowered, or with its first letter raised when it did
//          not start with a capital
//   third  the text without leading blanks and without its first letter
//          (the test every match must pass)
//   fourth the text with its first letter lowered
// A text typed with a leading blank asks for word starts: the first,
// second and fourth patterns then begin with a blank. All are alphabet
// codes of the headword side.
#include <functional>
#include <string>

namespace vokra {

struct ScanPatterns {
  std::string first, second, third, fourth;
};
// Told the share of the table scanned so far.
using ScanProgress = std::function<void(int percent)>;

ScanPatterns ListSearchPatterns(const std::string& typed, bool foreignSide);

}  // namespace vokra
