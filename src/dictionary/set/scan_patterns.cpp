#include "dictionary/set/scan_patterns.h"

#include "text/alphabet.h"
#include "text/case_tables.h"
#include "text/text_helpers.h"

namespace vokra {

ScanPatterns ListSearchPatterns(const std::string& typed, bool foreignSide) {
  ScanPatterns patterns;
  const bool wordStart = !typed.empty() && typed[0] == ' ';
  const std::string t = TrimLeft(typed);
  if (t.empty()) return patterns;
  std::string a = t;
  std::string b = ToLowerCE(t);
  if (!IsUpperCE(t[0])) b[0] = ToUpperCE(b[0]);
  std::string c = t;
  c[0] = ToLowerCE(c[0]);
  if (wordStart) a = " " + a, b = " " + b, c = " " + c;
  for (std::string* text : {&a, &b, &c}) EncodeKey(*text, foreignSide);
  std::string d = TrimLeft(a);
  if (d.size() > 1) d.erase(0, 1);
  patterns.first = a;
  patterns.second = b;
  patterns.third = d;
  patterns.fourth = c;
  return patterns;
}

}  // namespace vokra
