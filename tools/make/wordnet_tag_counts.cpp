#include "wordnet_tag_counts.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "source_text.h"

namespace vokra::make {

long WordNetTagCounts::Parse(const std::string& text) {
  long read = 0;
  std::istringstream in(text);
  std::string key, sense;
  long count = 0;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    if (!(fields >> key >> sense >> count) || count < 0) continue;
    const size_t percent = key.find('%');
    if (percent == std::string::npos || percent == 0 || percent + 1 >= key.size()) continue;
    int part = 0;
    switch (key[percent + 1]) {
      case '1':
        part = static_cast<int>(PartOfSpeech::kNoun);
        break;
      case '2':
        part = static_cast<int>(PartOfSpeech::kVerb);
        break;
      case '3':
      case '5':
        part = static_cast<int>(PartOfSpeech::kAdjective);
        break;
      case '4':
        part = static_cast<int>(PartOfSpeech::kAdverb);
        break;
      default:
        continue;
    }
    std::string lemma = key.substr(0, percent);
    std::replace(lemma.begin(), lemma.end(), '_', ' ');
    counts_[lemma][part] += count;
    ++read;
  }
  return read;
}

bool WordNetTagCounts::Load(const std::string& path, std::string* error) {
  return LoadSourceEntries(
      path, [this](const std::string& text) { return Parse(text); }, "tag counts", error);
}

WordNetTagCounts::Counts WordNetTagCounts::Of(const std::string& word) const {
  auto at = counts_.find(word);
  return at == counts_.end() ? Counts{} : at->second;
}

}  // namespace vokra::make
