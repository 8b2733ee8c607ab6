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
  char wordClass = 0;
  std::vector<std::string> stems;  // other than the word itself
};

// The class WordNet's tag counts give a word at least 70 % of the time, or 0.
char MainClassOf(const std::string& english, const WordNetTagCounts& tags) {
  const WordNetTagCounts::Counts counts = tags.Of(Lower(english));
  const long total = std::accumulate(counts.begin(), counts.end(), 0L);
  const auto top = std::max_element(counts.begin(), counts.end());
  if (total < 3 || *top * 10 < total * 7) return 0;
  return "NVAD"[top - counts.begin()];
}

}  // namespace

std::vector<double> StrengthFactors(const std::vector<WordPair>& pairs, const CzechWords& czech,
                                    const std::function<bool(const std::string&)>& knowsEnglish,
                                    const WordNetTagCounts& tags, AdjustmentCounts* out) {
  std::unordered_map<std::string, CzechFacts> facts;
  std::unordered_map<std::string, std::unordered_set<std::string>> translationsOf;
  for (const WordPair& pair : pairs) {
    translationsOf[Lower(pair.english)].insert(pair.czech);
    if (facts.count(pair.czech)) continue;
    CzechFacts& f = facts[pair.czech];
    f.oneWord = pair.czech.find(' ') == std::string::npos;
    f.wordClass = CzechClassOf(pair.czech, czech);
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
    if (pair.type.empty() && f.wordClass) {
      auto main = mainClass.find(pair.english);
      if (main == mainClass.end())
        main = mainClass.emplace(pair.english, MainClassOf(pair.english, tags)).first;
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
