#include "pair_list.h"

#include <fstream>

namespace vokra::make {

namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    fields.push_back(line.substr(start, tab - start));
  fields.push_back(line.substr(start));
  return fields;
}

}  // namespace

bool ReadPairList(const std::string& path, std::vector<WordPair>* pairs, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return *error = "cannot read " + path, false;
  std::vector<WordPair> read;
  std::string line;
  for (long number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto fields = SplitTabs(line);
    const auto where = path + ":" + std::to_string(number) + ": ";
    if (fields.size() < 2 || fields.size() > 4)
      return *error = where + "expected HEADWORD<tab>TRANSLATION[<tab>TYPE[<tab>LABEL]]", false;
    if (fields[0].empty() || fields[1].empty())
      return *error = where + "empty headword or translation", false;
    if (fields.size() > 2 && fields[2].size() > 1)
      return *error = where + "the word type is one character", false;
    read.push_back({fields[0], fields[1], fields.size() > 2 ? fields[2] : "",
                    fields.size() > 3 ? fields[3] : ""});
  }
  if (read.empty()) return *error = path + ": no pairs", false;
  *pairs = std::move(read);
  return true;
}

}  // namespace vokra::make
