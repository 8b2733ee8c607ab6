#include "czech_english_pairs.h"

#include <set>
#include <unordered_set>
#include <utility>

#include "text/case_tables.h"
#include "text/codepage.h"

namespace vokra::make {

namespace {

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// Capitals aside, as the pairs are compared.
std::string Folded(const std::string& utf8) {
  return ToLowerCE(FromUtf8(utf8, CodePage::Cp1250));
}

}  // namespace

std::vector<WordPair> ParseCzechEnglishEntries(const std::vector<DictdEntry>& entries) {
  std::vector<WordPair> pairs;
  for (const DictdEntry& entry : entries) {
    if (entry.headword.rfind("00", 0) == 0) continue;
    size_t lineEnd = entry.text.find('\n');
    if (lineEnd == std::string::npos) continue;
    std::string czech = Trim(entry.text.substr(0, lineEnd));
    czech = Trim(czech.substr(0, czech.find(" /")));  // the pronunciation
    if (czech.empty()) continue;
    for (size_t start = lineEnd + 1; start < entry.text.size(); start = lineEnd + 1) {
      lineEnd = entry.text.find('\n', start);
      if (lineEnd == std::string::npos) lineEnd = entry.text.size();
      std::string line = Trim(entry.text.substr(start, lineEnd - start));
      // "2. probably": the sense number goes.
      size_t digits = 0;
      while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
      if (digits > 0 && line.compare(digits, 2, ". ") == 0) line = line.substr(digits + 2);
      for (size_t from = 0; from <= line.size();) {
        size_t comma = line.find(',', from);
        if (comma == std::string::npos) comma = line.size();
        std::string english = Trim(line.substr(from, comma - from));
        for (size_t at; (at = english.find("\u2010")) != std::string::npos;)
          english = english.substr(0, at) + "-" + english.substr(at + 3);
        if (!english.empty())
          pairs.push_back({english, czech, "", "", PairSource::kCzechEnglish});
        from = comma + 1;
      }
    }
  }
  return pairs;
}

MergeCounts MergeCzechEnglish(std::vector<WordPair>* pairs,
                              const std::vector<WordPair>& czechEnglish) {
  std::set<std::pair<std::string, std::string>> confirmed;
  for (const WordPair& pair : czechEnglish)
    confirmed.emplace(Folded(pair.english), Folded(pair.czech));
  std::unordered_set<std::string> czechHeadwords;
  MergeCounts counts;
  for (WordPair& pair : *pairs) {
    const std::string czech = Folded(pair.czech);
    czechHeadwords.insert(czech);
    if (confirmed.count({Folded(pair.english), czech})) {
      pair.source = PairSource::kBoth;
      ++counts.both;
    }
  }
  std::set<std::pair<std::string, std::string>> added;
  for (const WordPair& pair : czechEnglish) {
    if (czechHeadwords.count(Folded(pair.czech)) ||
        !added.emplace(Folded(pair.english), Folded(pair.czech)).second)
      continue;
    pairs->push_back(pair);
    ++counts.added;
  }
  return counts;
}

}  // namespace vokra::make
