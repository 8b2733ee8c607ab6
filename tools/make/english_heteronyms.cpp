#include "english_heteronyms.h"

#include <algorithm>
#include <vector>

namespace vokra::make {

namespace {

constexpr std::string_view kStress = "\u02C8";  // ˈ

// The IPA of the last word of a two-word text; empty when espeak-ng did not
// keep the two words apart or left the word unstressed (a weak form such as
// "had can" -> kən is no second pronunciation).
std::string AfterContext(const std::string& ipa) {
  const size_t blank = ipa.find(' ');
  if (blank == std::string::npos || ipa.find(' ', blank + 1) != std::string::npos) return {};
  std::string word = ipa.substr(blank + 1);
  return word.find(kStress) == std::string::npos ? std::string() : word;
}

}  // namespace

std::string EnglishHeteronyms::Ipa(const std::string& utf8Word) const {
  const std::string alone = ipaOf_(utf8Word);
  if (alone.empty() || !verbs_.count(utf8Word)) return alone;
  std::vector<std::string> spoken{alone};
  for (const char* context : {"to ", "the ", "had "}) {
    const std::string ipa = AfterContext(ipaOf_(context + utf8Word));
    if (!ipa.empty() && std::find(spoken.begin(), spoken.end(), ipa) == spoken.end())
      spoken.push_back(ipa);
  }
  if (spoken.size() > 1) twoWays_.insert(utf8Word);
  std::string all;
  for (const std::string& ipa : spoken) all += (all.empty() ? "" : ", ") + ipa;
  return all;
}

}  // namespace vokra::make
