#include "stem_alternation.h"

#include <algorithm>

#include "text/codepage.h"

namespace vokra::make {

namespace {

std::string Cp(const char* utf8) { return FromUtf8(utf8, CodePage::Cp1250); }

struct Shortening {
  std::string from;
  std::vector<std::string> to;
};

const std::vector<Shortening>& Shortenings() {
  static const std::vector<Shortening> list = {{Cp("ů"), {"o"}},
                                               {Cp("í"), {"i", "e", Cp("ě")}},
                                               {Cp("á"), {"a"}},
                                               {Cp("é"), {"e"}},
                                               {"ou", {"u"}}};
  return list;
}

const std::vector<std::string>& Endings() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> endings;
    for (const char* e :
         {"",   "a",  "e",  "ě",   "i",   "í",   "o",   "u",   "y",   "ou", "ů",   "em",
          "ům", "ím", "ám", "ech", "ích", "ách", "ami", "emi", "ími", "mi", "ovi", "ové"})
      endings.push_back(Cp(e));
    return endings;
  }();
  return list;
}

bool IsVowel(char c) {
  static const std::string vowels = Cp("aeiouyáéěíóúůý");
  return vowels.find(c) != std::string::npos;
}

// Stem + ending as Czech spells it: "ň" + "e" -> "ně", "d" + "ě" stays.
std::string Join(const std::string& stem, const std::string& ending) {
  static const std::string soft = Cp("ďťň"), hard = "dtn", softE = Cp("ě");
  static const std::string softI = Cp("ií");
  if (stem.empty() || ending.empty()) return stem + ending;
  const size_t at = soft.find(stem.back());
  if (at == std::string::npos) return stem + ending;
  if (ending[0] == 'e')
    return stem.substr(0, stem.size() - 1) + hard[at] + softE + ending.substr(1);
  if (softI.find(ending[0]) != std::string::npos)
    return stem.substr(0, stem.size() - 1) + hard[at] + ending;
  return stem + ending;
}

}  // namespace

std::vector<std::string> StemAlternationCandidates(const std::string& noun) {
  if (noun.size() < 3 || noun.find_first_of(" -.'") != std::string::npos) return {};
  const std::string stem = IsVowel(noun.back()) ? noun.substr(0, noun.size() - 1) : noun;
  std::vector<std::string> stems;
  for (const Shortening& s : Shortenings())
    for (size_t at = stem.find(s.from); at != std::string::npos; at = stem.find(s.from, at + 1))
      for (const std::string& to : s.to)
        stems.push_back(stem.substr(0, at) + to + stem.substr(at + s.from.size()));
  // A mobile e in the last syllable: pes - ps-a, den - dn-e, domek - domk-u.
  const size_t e = stem.find_last_of(Cp("eě"));
  if (e != std::string::npos && e + 2 == stem.size() && e > 0 && !IsVowel(stem[e - 1]) &&
      !IsVowel(stem.back()))
    stems.push_back(stem.substr(0, e) + stem.substr(e + 1));

  std::vector<std::string> candidates;
  for (const std::string& s : stems)
    for (const std::string& ending : Endings()) {
      std::string form = Join(s, ending);
      if (form != noun && form.size() > 1) candidates.push_back(std::move(form));
    }
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  return candidates;
}

}  // namespace vokra::make
