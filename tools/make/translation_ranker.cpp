#include "translation_ranker.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

#include "text/case_tables.h"
#include "text/codepage.h"
#include "text/text_helpers.h"

namespace vokra::make {

namespace {

// The headword as the index keys it: the core, first letter in lower case.
std::string HeadKey(const std::string& text1250) {
  std::string key = TrimLeft(CoreOf(text1250));
  if (!key.empty()) key[0] = ToLowerCE(key[0]);
  return key;
}

bool IsCzechWordByte(unsigned char c) {
  return (c >= '0' && c <= '9') || c == '_' || IsUpperCE(static_cast<char>(c)) ||
         IsLowerCE(static_cast<char>(c));
}

bool IsEnglishWordByte(unsigned char c) { return (c >= 'a' && c <= 'z') || c == '\''; }

// How often a hyphenated compound ("with-it") is said is its own count, not
// its parts'.
bool IsEnglishTextByte(unsigned char c) { return IsEnglishWordByte(c) || c == '-'; }

// The words of a lower-case text.
std::vector<std::string> WordsOf(const std::string& lower, bool (*inWord)(unsigned char)) {
  std::vector<std::string> words;
  std::string word;
  for (char c : lower + ' ') {
    if (inWord(static_cast<unsigned char>(c))) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  return words;
}

// "stát se" is one verb: its "se" (or "si") does not count as a word.
std::vector<std::string> WithoutReflexive(std::vector<std::string> words) {
  if (words.size() > 1 && (words.back() == "se" || words.back() == "si")) words.pop_back();
  return words;
}

// How common a text is: its rarest word, divided by `perWord` for every
// further word; 0.5 for a text without words.
template <typename CountOf>
double TextWeight(const std::vector<std::string>& words, double perWord, const CountOf& countOf) {
  if (words.empty()) return 0.5;
  long rarest = -1;
  for (const std::string& word : words) {
    const long count = countOf(word);
    if (rarest < 0 || count < rarest) rarest = count;
  }
  return (static_cast<double>(rarest) + 0.5) /
         std::pow(perWord, static_cast<double>(words.size() - 1));
}

// The first letters of a Czech word that its inflected forms keep.
std::string StemOf(const std::string& word) {
  if (word.size() > 4) return word.substr(0, word.size() - 2);
  if (word.size() == 4) return word.substr(0, 3);
  return word;
}

// Numbers the distinct headword keys of one side.
class KeyIds {
 public:
  size_t IdOf(const std::string& key) {
    auto [at, added] = ids_.emplace(key, keys_.size());
    if (added) keys_.push_back(key);
    return at->second;
  }
  const std::string& KeyOf(size_t id) const { return keys_[id]; }
  size_t size() const { return keys_.size(); }

 private:
  std::unordered_map<std::string, size_t> ids_;
  std::vector<std::string> keys_;
};

class Ranker {
 public:
  Ranker(const std::vector<WordPair>& pairs, const EnglishWordCounts& englishCounts,
         const WordNetTagCounts& partsOfSpeech);
  double Strength(size_t pair, HeadwordSide side) const;

 private:
  double PartOfSpeechShare(size_t pair) const;
  long PhraseSupport(size_t pair) const;

  const std::vector<WordPair>& pairs_;
  const WordNetTagCounts& partsOfSpeech_;
  KeyIds english_, czech_;
  std::vector<size_t> englishOf_, czechOf_;           // per pair
  std::vector<double> englishWeight_, czechWeight_;   // per key
  std::vector<double> englishMass_, czechMass_;       // per key: weights of its translations
  std::vector<std::string> czechType_;                // per Czech key: the type its pairs have
  std::vector<std::vector<std::string>> czechWords_;  // per pair: its Czech side's words
  std::unordered_map<std::string, std::vector<size_t>>
      phrasesWith_;  // English word -> phrase pairs
};

Ranker::Ranker(const std::vector<WordPair>& pairs, const EnglishWordCounts& englishCounts,
               const WordNetTagCounts& partsOfSpeech)
    : pairs_(pairs), partsOfSpeech_(partsOfSpeech) {
  std::unordered_map<std::string, long> czechCounts;
  for (size_t i = 0; i < pairs.size(); ++i) {
    const std::string english = FromUtf8(pairs[i].english, CodePage::Cp1250);
    const std::string czech = FromUtf8(pairs[i].czech, CodePage::Cp1250);
    englishOf_.push_back(english_.IdOf(HeadKey(english)));
    czechOf_.push_back(czech_.IdOf(HeadKey(czech)));
    czechWords_.push_back(WordsOf(ToLowerCE(czech), IsCzechWordByte));
    for (const std::string& word : czechWords_.back()) ++czechCounts[word];
    std::vector<std::string> englishWords = WordsOf(ToLowerCE(english), IsEnglishWordByte);
    if (englishWords.size() < 2) continue;
    std::sort(englishWords.begin(), englishWords.end());
    englishWords.erase(std::unique(englishWords.begin(), englishWords.end()), englishWords.end());
    for (const std::string& word : englishWords) phrasesWith_[word].push_back(i);
  }

  for (size_t id = 0; id < english_.size(); ++id)
    englishWeight_.push_back(
        TextWeight(WordsOf(ToLowerCE(english_.KeyOf(id)), IsEnglishTextByte), 10,
                   [&](const std::string& w) { return englishCounts.Count(w); }));
  for (size_t id = 0; id < czech_.size(); ++id)
    czechWeight_.push_back(TextWeight(WithoutReflexive(WordsOf(ToLowerCE(czech_.KeyOf(id)), IsCzechWordByte)), 5,
                                      [&](const std::string& w) {
                                        auto at = czechCounts.find(w);
                                        return at == czechCounts.end() ? 0L : at->second;
                                      }));

  // Each distinct translation of a key adds its weight once.
  std::vector<std::pair<size_t, size_t>> links;
  for (size_t i = 0; i < pairs.size(); ++i) links.emplace_back(englishOf_[i], czechOf_[i]);
  std::sort(links.begin(), links.end());
  links.erase(std::unique(links.begin(), links.end()), links.end());
  englishMass_.assign(english_.size(), 0);
  czechMass_.assign(czech_.size(), 0);
  for (auto [e, c] : links) {
    englishMass_[e] += czechWeight_[c];
    czechMass_[c] += englishWeight_[e];
  }

  // The type of a Czech key: the one its typed pairs have most often, the
  // first seen on a tie.
  std::vector<std::vector<std::pair<std::string, int>>> types(czech_.size());
  for (size_t i = 0; i < pairs.size(); ++i) {
    if (pairs[i].type.empty()) continue;
    auto& seen = types[czechOf_[i]];
    auto at = std::find_if(seen.begin(), seen.end(),
                           [&](const auto& t) { return t.first == pairs[i].type; });
    if (at == seen.end())
      seen.emplace_back(pairs[i].type, 1);
    else
      ++at->second;
  }
  for (const auto& seen : types) {
    auto best = std::max_element(seen.begin(), seen.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    czechType_.push_back(best == seen.end() ? std::string() : best->first);
  }
}

double Ranker::PartOfSpeechShare(size_t pair) const {
  const WordNetTagCounts::Counts counts =
      partsOfSpeech_.Of(ToLowerCE(english_.KeyOf(englishOf_[pair])));
  const long total = std::accumulate(counts.begin(), counts.end(), 0L);
  if (total == 0) return 1.0;
  const std::string& type =
      pairs_[pair].type.empty() ? czechType_[czechOf_[pair]] : pairs_[pair].type;
  long count = *std::max_element(counts.begin(), counts.end());
  if (type == "N" || type == "P")
    count = counts[static_cast<int>(PartOfSpeech::kNoun)];
  else if (type == "V")
    count = counts[static_cast<int>(PartOfSpeech::kVerb)];
  else if (type == "A")
    count = counts[static_cast<int>(PartOfSpeech::kAdjective)];
  else if (type == "D")
    count = counts[static_cast<int>(PartOfSpeech::kAdverb)];
  return (static_cast<double>(count) + 0.5) / (static_cast<double>(total) + 2);
}

long Ranker::PhraseSupport(size_t pair) const {
  const std::string english = ToLowerCE(english_.KeyOf(englishOf_[pair]));
  const std::vector<std::string> czech =
      WithoutReflexive(WordsOf(ToLowerCE(czech_.KeyOf(czechOf_[pair])), IsCzechWordByte));
  if (czech.size() != 1 || english.find(' ') != std::string::npos) return 0;
  auto phrases = phrasesWith_.find(english);
  if (phrases == phrasesWith_.end()) return 0;
  const std::string stem = StemOf(czech[0]);
  long support = 0;
  for (size_t phrase : phrases->second) {
    const auto& words = czechWords_[phrase];
    support += std::any_of(words.begin(), words.end(), [&](const std::string& w) {
      return w.compare(0, stem.size(), stem) == 0;
    });
  }
  return support;
}

double Ranker::Strength(size_t pair, HeadwordSide side) const {
  const size_t e = englishOf_[pair], c = czechOf_[pair];
  const double czechShare = czechWeight_[c] / englishMass_[e];
  const double englishShare = englishWeight_[e] / czechMass_[c];
  const double support = static_cast<double>(PhraseSupport(pair) + 1);
  const double shares = side == HeadwordSide::kEnglish
                            ? czechShare * std::sqrt(std::sqrt(englishShare))
                            : std::sqrt(czechShare) * englishShare;
  return PartOfSpeechShare(pair) * shares * support * support;
}

}  // namespace

std::vector<double> TranslationStrengths(const std::vector<WordPair>& pairs,
                                         const EnglishWordCounts& englishCounts,
                                         const WordNetTagCounts& partsOfSpeech, HeadwordSide side) {
  const Ranker ranker(pairs, englishCounts, partsOfSpeech);
  std::vector<double> strengths;
  strengths.reserve(pairs.size());
  for (size_t i = 0; i < pairs.size(); ++i) strengths.push_back(ranker.Strength(i, side));
  return strengths;
}

void OrderByEnglishHeadword(std::vector<WordPair>* pairs, std::vector<double>* strengths,
                            std::vector<double>* carried) {
  std::unordered_map<std::string, size_t> firstOfKey;
  std::vector<size_t> group(pairs->size());
  for (size_t i = 0; i < pairs->size(); ++i)
    group[i] = firstOfKey.emplace(HeadKey(FromUtf8((*pairs)[i].english, CodePage::Cp1250)), i)
                   .first->second;
  std::vector<size_t> order(pairs->size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (group[a] != group[b]) return group[a] < group[b];
    return (*strengths)[a] > (*strengths)[b];
  });
  std::vector<WordPair> sortedPairs;
  std::vector<double> sortedStrengths, sortedCarried;
  sortedPairs.reserve(order.size());
  sortedStrengths.reserve(order.size());
  for (size_t i : order) {
    sortedPairs.push_back(std::move((*pairs)[i]));
    sortedStrengths.push_back((*strengths)[i]);
    if (carried) sortedCarried.push_back((*carried)[i]);
  }
  *pairs = std::move(sortedPairs);
  *strengths = std::move(sortedStrengths);
  if (carried) *carried = std::move(sortedCarried);
}

}  // namespace vokra::make
