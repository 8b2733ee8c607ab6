#include "wordnet_senses.h"

#include <sstream>

#include "source_text.h"

namespace vokra::make {

bool WordNetSenses::Load(const std::string& folder, std::string* error) {
  for (const char* part : {"noun", "verb", "adj", "adv"}) {
    if (!LoadSourceEntries(folder + "/index." + part, [this](const std::string& text) { return Parse(text); },
                           "WordNet index lines", error))
      return false;
  }
  return true;
}

long WordNetSenses::Parse(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  long read = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == ' ') continue;
    std::istringstream fields(line);
    std::string lemma, pos;
    int count = 0;
    if (!(fields >> lemma >> pos >> count) || count <= 0) continue;
    for (char& c : lemma)
      if (c == '_') c = ' ';
    senses_[lemma] += count;
    ++read;
  }
  return read;
}

int WordNetSenses::Of(const std::string& word) const {
  std::string key = word;
  for (char& c : key)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  auto it = senses_.find(key);
  return it == senses_.end() ? 0 : it->second;
}

}  // namespace vokra::make
