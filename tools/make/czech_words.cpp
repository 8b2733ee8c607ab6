#include "czech_words.h"

#include <hunspell.hxx>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <string_view>
#include <unordered_map>

#include "text/codepage.h"

namespace vokra::make {

namespace {

// The letters a Czech word is spelt with, for the one-edit neighbours.
const std::vector<std::string>& CzechLetters() {
  static const std::vector<std::string> letters = [] {
    std::vector<std::string> all;
    for (char c = 'a'; c <= 'z'; ++c) all.emplace_back(1, c);
    for (const char* c : {"á", "č", "ď", "é", "ě", "í", "ň", "ó", "ř", "š", "ť", "ú", "ů", "ý", "ž"})
      all.emplace_back(c);
    return all;
  }();
  return letters;
}

// The word as UTF-8 characters.
std::vector<std::string> Characters(const std::string& word) {
  std::vector<std::string> chars;
  for (unsigned char c : word) {
    if ((c & 0xC0) == 0x80 && !chars.empty())
      chars.back() += static_cast<char>(c);
    else
      chars.emplace_back(1, static_cast<char>(c));
  }
  return chars;
}

}  // namespace

CzechWords::CzechWords() = default;
CzechWords::~CzechWords() = default;

bool CzechWords::Load(const std::string& affPath, const std::string& dicPath, std::string* error) {
  std::ifstream dic(dicPath, std::ios::binary);
  if (!dic || !std::filesystem::exists(affPath)) {
    *error = "cannot read " + (dic ? affPath : dicPath);
    return false;
  }
  std::string line;
  std::getline(dic, line);  // the word count
  while (std::getline(dic, line)) {
    const size_t slash = line.find('/');
    if (slash == std::string::npos) continue;
    const size_t flagsEnd = line.find_first_of(" \t", slash);
    const std::string flags = line.substr(slash + 1, flagsEnd - slash - 1);
    std::string word = line.substr(0, slash);
    if (flags.find('Y') != std::string::npos) adjectives_.insert(word);
    if ((word.ends_with("t") || word.ends_with("ci")) &&
        flags.find_first_of("HPDLQSUVZMR") == std::string::npos)
      verbs_.insert(std::move(word));
  }
  speller_ = std::make_unique<Hunspell>(affPath.c_str(), dicPath.c_str());
  return true;
}

bool CzechWords::Knows(const std::string& word) const {
  if (!speller_ || word.empty()) return false;
  auto at = known_.find(word);
  if (at == known_.end()) at = known_.emplace(word, speller_->spell(word)).first;
  return at->second;
}

std::vector<std::string> CzechWords::Stems(const std::string& word) const {
  return speller_ ? speller_->stem(word) : std::vector<std::string>{};
}

bool CzechWords::IsAdjective(const std::string& word) const {
  if (adjectives_.count(word)) return true;
  // "bohatí", "bohatého": the ending replaced by the dictionary form's.
  static const char* const kEndings[] = {"ého", "ému", "ých", "ými", "ým", "á", "é", "í", "ou"};
  for (const char* ending : kEndings) {
    if (!word.ends_with(ending)) continue;
    const std::string stem = word.substr(0, word.size() - std::string_view(ending).size());
    if (adjectives_.count(stem + "ý") || adjectives_.count(stem + "í")) return true;
  }
  return false;
}

std::string CzechWords::KnownNeighbour(const std::string& word,
                                       const std::unordered_set<std::string>& present) const {
  // Where each character starts, and the end.
  std::vector<size_t> at;
  for (size_t i = 0; i < word.size(); ++i)
    if ((static_cast<unsigned char>(word[i]) & 0xC0) != 0x80) at.push_back(i);
  at.push_back(word.size());
  const size_t n = at.size() - 1;
  std::unordered_set<std::string> found;
  std::string candidate;
  auto consider = [&] {
    if (candidate != word && present.count(candidate) && Knows(candidate)) found.insert(candidate);
  };
  for (size_t i = 0; i <= n; ++i) {
    const std::string_view head(word.data(), at[i]);
    for (const std::string& letter : CzechLetters()) {
      candidate.assign(head).append(letter).append(word, at[i]);  // a letter added
      consider();
      if (i == n) continue;
      candidate.assign(head).append(letter).append(word, at[i + 1]);  // changed
      consider();
    }
    if (i == n) continue;
    candidate.assign(head).append(word, at[i + 1]);  // dropped
    consider();
    if (i + 1 < n) {  // swapped with the next
      candidate.assign(head)
          .append(word, at[i + 1], at[i + 2] - at[i + 1])
          .append(word, at[i], at[i + 1] - at[i])
          .append(word, at[i + 2]);
      consider();
    }
  }
  return found.size() == 1 ? *found.begin() : std::string();
}

SpellingCounts CorrectMisspellings(std::vector<WordPair>* pairs, const CzechWords& words) {
  std::unordered_set<std::string> present;
  for (const WordPair& pair : *pairs)
    if (pair.czech.find(' ') == std::string::npos) present.insert(pair.czech);
  std::unordered_map<std::string, std::string> correction;  // "" when none, "?" when unknown
  // The correction of one word: lower-case Czech letters only, at least four.
  auto correctionOf = [&](const std::string& word) -> const std::string& {
    auto at = correction.find(word);
    if (at != correction.end()) return at->second;
    std::string fixed;
    const std::vector<std::string> chars = Characters(word);
    const auto& letters = CzechLetters();
    const bool lowerLetters =
        chars.size() >= 4 && std::all_of(chars.begin(), chars.end(), [&](const std::string& c) {
          return std::find(letters.begin(), letters.end(), c) != letters.end();
        });
    const bool known = words.Knows(word);
    if (lowerLetters && !known) fixed = words.KnownNeighbour(word, present);
    if (fixed.empty() && !known) fixed = "?";
    return correction.emplace(word, fixed).first->second;
  };
  SpellingCounts counts;
  for (WordPair& pair : *pairs) {
    if (pair.czech.find(' ') == std::string::npos) {
      const std::string& fixed = correctionOf(pair.czech);
      if (fixed == "?") {
        ++counts.unknown;
      } else if (!fixed.empty()) {
        pair.czech = fixed;
        ++counts.corrected;
      }
      continue;
    }
    // The words of a longer translation ("štastný nový rok").
    std::string text;
    bool changed = false;
    size_t start = 0;
    while (start <= pair.czech.size()) {
      size_t end = pair.czech.find(' ', start);
      if (end == std::string::npos) end = pair.czech.size();
      std::string word = pair.czech.substr(start, end - start);
      const std::string& fixed = correctionOf(word);
      if (!fixed.empty() && fixed != "?") {
        word = fixed;
        changed = true;
      }
      text += (start ? " " : "") + word;
      start = end + 1;
    }
    if (changed) {
      pair.czech = text;
      ++counts.inPhrases;
    }
  }
  return counts;
}

}  // namespace vokra::make
