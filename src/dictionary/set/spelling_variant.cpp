#include "dictionary/set/spelling_variant.h"
#include "text/language.h"

namespace vokra {

namespace {

std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to) {
  std::string out;
  size_t begin = 0;
  for (size_t at; (at = text.find(from, begin)) != std::string::npos; begin = at + from.size())
    out.append(text, begin, at - begin).append(to);
  return out.append(text, begin, std::string::npos);
}

}  // namespace

bool SpellingVariant(const std::string& text, int languageNumber, std::string* variant) {
  std::string one, other;
  if (languageNumber == kLanguageGerman) {
    one = "\xDF", other = "ss";
  } else if (languageNumber == kLanguageRussian) {
    one = "\xB8", other = "\xE5";
  } else {
    return false;
  }
  if (text.find(one) != std::string::npos)
    *variant = ReplaceAll(text, one, other);
  else if (text.find(other) != std::string::npos)
    *variant = ReplaceAll(text, other, one);
  else
    return false;
  return true;
}

}  // namespace vokra
