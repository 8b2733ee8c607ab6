#include "word_types.h"

#include "source_text.h"

namespace vokra::make {

namespace {

constexpr char kClasses[] = "NVAD";

int BitOf(char type) {
  for (int i = 0; i < 4; ++i)
    if (kClasses[i] == type) return 1 << i;
  return 0;
}

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

}  // namespace

bool WordNetIndex::Load(const std::string& folder, std::string* error) {
  for (auto [name, type] : {std::pair{"index.noun", 'N'}, std::pair{"index.verb", 'V'},
                            std::pair{"index.adj", 'A'}, std::pair{"index.adv", 'D'}}) {
    std::string text;
    if (!ReadSourceText(folder + "/" + name, &text, error)) return false;
    Parse(text, type);
  }
  return true;
}

void WordNetIndex::Parse(const std::string& text, char type) {
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    // "food n 3 4 ...": licence lines start with blanks.
    const size_t blank = text.find(' ', start);
    if (text[start] != ' ' && blank < end) {
      std::string lemma = text.substr(start, blank - start);
      for (char& c : lemma)
        if (c == '_') c = ' ';
      classes_[lemma] |= static_cast<unsigned char>(BitOf(type));
    }
    start = end + 1;
  }
}

std::string WordNetIndex::ClassesOf(const std::string& word) const {
  auto at = classes_.find(Lower(word));
  std::string classes;
  if (at == classes_.end()) return classes;
  for (int i = 0; i < 4; ++i)
    if (at->second & (1 << i)) classes += kClasses[i];
  return classes;
}

char CzechClassOf(const std::string& czech, const CzechWords& words) {
  std::string word = czech;
  const bool reflexive = word.ends_with(" se") || word.ends_with(" si");
  if (reflexive) word.resize(word.size() - 3);
  if (word.empty() || word.find(' ') != std::string::npos) return 0;
  if (words.IsVerb(word)) return 'V';
  if (!reflexive && words.IsAdjective(word)) return 'A';
  return 0;
}

TypeCounts AssignWordTypes(std::vector<WordPair>* pairs, const WordNetIndex& english,
                           const CzechWords& czech) {
  TypeCounts counts;
  std::unordered_map<std::string, char> czechClass;  // cache: Hunspell is slow
  for (WordPair& pair : *pairs) {
    auto cached = czechClass.find(pair.czech);
    if (cached == czechClass.end())
      cached = czechClass.emplace(pair.czech, CzechClassOf(pair.czech, czech)).first;
    const char czechSays = cached->second;
    const std::string englishSays = english.ClassesOf(pair.english);
    // The one class both sides allow.
    char agreed = 0;
    if (czechSays && englishSays.find(czechSays) != std::string::npos)
      agreed = czechSays;
    else if (!czechSays && englishSays.size() == 1)
      agreed = englishSays[0];
    else if (czechSays && englishSays.empty())
      agreed = czechSays;

    if (pair.type.empty()) {
      if (!agreed) continue;
      pair.type = std::string(1, agreed);
      ++counts.gained;
      continue;
    }
    const char type = pair.type[0] == 'P' ? 'N' : pair.type[0];
    if (!BitOf(type) || englishSays.empty()) continue;  // nothing to judge by
    const bool englishAllows = englishSays.find(type) != std::string::npos;
    const bool czechAllows = !czechSays || czechSays == type;
    if (englishAllows || (czechAllows && czechSays)) continue;
    if (agreed && agreed != type) {
      pair.type = std::string(1, agreed);
      ++counts.changed;
    } else if (!agreed) {
      pair.type.clear();
      ++counts.dropped;
    }
  }
  return counts;
}

}  // namespace vokra::make
