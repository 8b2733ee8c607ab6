#include "order_adjustments.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

#include "word_types.h"

namespace vokra::make {

namespace {

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// What the spelling dictionary says about one Czech translation.
struct CzechFacts {
  bool oneWord = false;
  bool known = false;
  char wordClass = 0;  // 'V', 'A', 'N' for a noun made from a verb ("selhání", "pití"), or 0
  std::vector<std::string> stems;  // other than the word itself
};

// The class WordNet's tag counts give a word at least 70 % of the time; for
// a word they count fewer than 3 times, the one class WordNet's index lists
// it under ("factory"); else 0.
char MainClassOf(const std::string& english, const WordNetTagCounts& tags, const WordNetIndex& index) {
  const WordNetTagCounts::Counts counts = tags.Of(Lower(english));
  const long total = std::accumulate(counts.begin(), counts.end(), 0L);
  const auto top = std::max_element(counts.begin(), counts.end());
  if (total < 3) {
    const std::string classes = index.ClassesOf(Lower(english));
    return classes.size() == 1 ? classes[0] : 0;
  }
  if (*top * 10 < total * 7) return 0;
  return "NVAD"[top - counts.begin()];
}

// The Czech word without its length marks (psát and psat are one stem).
std::string WithoutLength(const std::string& word) {
  static const std::pair<const char*, const char*> kMarks[] = {
      {"á", "a"}, {"é", "e"}, {"í", "i"}, {"ó", "o"}, {"ú", "u"}, {"ů", "u"}, {"ý", "y"}};
  std::string plain = word;
  for (const auto& [marked, bare] : kMarks)
    for (size_t at = plain.find(marked); at != std::string::npos; at = plain.find(marked, at))
      plain.replace(at, std::string(marked).size(), bare);
  return plain;
}

// Whether a verb is another translation with a prefix that makes it
// perfective ("napsat", "zapsat" beside "psát"; "uvařit" beside "vařit").
bool IsPrefixedSibling(const std::string& verb, const std::unordered_set<std::string>& siblings) {
  static const char* const kPrefixes[] = {"na", "za", "vy", "při", "u",  "s",  "z",   "od",  "po",
                                          "pro", "roz", "pře", "do", "ob", "v", "vz", "nad", "pod",
                                          "před", "o", "ode", "roze", "se", "ze", "vze"};
  for (const char* prefix : kPrefixes) {
    const std::string p = prefix;
    if (verb.compare(0, p.size(), p) != 0 || verb.size() < p.size() + 4) continue;
    const std::string rest = WithoutLength(verb.substr(p.size()));
    for (const std::string& other : siblings)
      if (other != verb && other.find(' ') == std::string::npos && WithoutLength(other) == rest)
        return true;
  }
  return false;
}

// Whether an English word is the plural of another translation of the same
// Czech word ("coins" beside "coin").
bool IsPluralOfSibling(const std::string& english, const std::unordered_set<std::string>& siblings) {
  if (english.size() < 4 || english.back() != 's' || english.find(' ') != std::string::npos) return false;
  const std::string singular = english.substr(0, english.size() - 1);
  if (siblings.count(singular)) return true;
  return english.ends_with("es") && siblings.count(english.substr(0, english.size() - 2));
}

}  // namespace

std::vector<double> StrengthFactors(const std::vector<WordPair>& pairs, const CzechWords& czech,
                                    const std::function<bool(const std::string&)>& knowsEnglish,
                                                                        const WordNetTagCounts& tags, const WordNetIndex& index,
                                    AdjustmentCounts* out) {
  std::unordered_map<std::string, CzechFacts> facts;
  std::unordered_map<std::string, std::unordered_set<std::string>> translationsOf, englishOf;
  for (const WordPair& pair : pairs) {
    translationsOf[Lower(pair.english)].insert(pair.czech);
    englishOf[pair.czech].insert(pair.english);
    if (facts.count(pair.czech)) continue;
    CzechFacts& f = facts[pair.czech];
    f.oneWord = pair.czech.find(' ') == std::string::npos;
    f.wordClass = CzechClassOf(pair.czech, czech);
    if (!f.wordClass && f.oneWord && (pair.czech.ends_with("ní") || pair.czech.ends_with("tí")))
      f.wordClass = 'N';
    if (!f.oneWord) continue;
    f.known = czech.Knows(pair.czech);
  }
  // The dictionary forms of the one-word translations that share their first
  // letters with another translation of the same headword (asking Hunspell
  // for every word would be slow).
  for (const auto& [english, translations] : translationsOf) {
    if (translations.size() < 2) continue;
    for (const std::string& word : translations) {
      CzechFacts& f = facts[word];
      if (!f.oneWord || !f.stems.empty()) continue;
      const bool shares = std::any_of(translations.begin(), translations.end(), [&](const std::string& other) {
        return other != word && other.size() >= 3 && other.compare(0, 3, word, 0, 3) == 0;
      });
      if (!shares) continue;
      for (const std::string& stem : czech.Stems(word))
        if (stem != word) f.stems.push_back(stem);
      if (f.stems.empty()) f.stems.push_back(word);  // asked: no other dictionary form
    }
  }

  AdjustmentCounts counts;
  std::vector<double> factors(pairs.size(), 1.0);
  std::unordered_map<std::string, char> mainClass;
  for (size_t i = 0; i < pairs.size(); ++i) {
    const WordPair& pair = pairs[i];
    const CzechFacts& f = facts[pair.czech];
    double& strength = factors[i];
    if (pair.source == PairSource::kBoth) {
      strength *= kConfirmedFactor;
      ++counts.confirmed;
    }
    const auto& siblings = translationsOf[Lower(pair.english)];
    if (std::any_of(f.stems.begin(), f.stems.end(), [&](const std::string& stem) {
          return stem != pair.czech && siblings.count(stem) > 0;
        })) {
      strength *= kSinkFactor;
      ++counts.inflected;
    }
    if (f.oneWord && f.wordClass == 'V' && IsPrefixedSibling(pair.czech, siblings)) {
      strength *= kPrefixedFactor;
      ++counts.prefixed;
    }
    if (IsPluralOfSibling(pair.english, englishOf[pair.czech])) {
      strength *= kSinkFactor;
      ++counts.plural;
    }
    if (f.oneWord && (siblings.count(pair.czech + " se") || siblings.count(pair.czech + " si"))) {
      strength *= kSinkFactor;
      ++counts.withoutReflexive;
    }
    if (f.oneWord && !f.known) {
      strength *= kSinkFactor;
      ++counts.notCzech;
    }
    const bool englishWord = std::all_of(pair.english.begin(), pair.english.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'';
    });
    if (englishWord && !pair.english.empty() && !knowsEnglish(pair.english)) {
      strength *= kSinkFactor;
      ++counts.notEnglish;
    }
    if (f.wordClass) {
      auto main = mainClass.find(pair.english);
      if (main == mainClass.end())
        main = mainClass.emplace(pair.english, MainClassOf(pair.english, tags, index)).first;
      if (main->second && main->second != f.wordClass) {
        strength *= kSinkFactor;
        ++counts.otherClass;
      }
    }
  }
  if (out) *out = counts;
  return factors;
}

}  // namespace vokra::make
