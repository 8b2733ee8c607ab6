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

// Why a line cannot go into a set as text: not UTF-8 (a broken or overlong
// sequence, a surrogate, beyond U+10FFFF) or a control character (C0 but the
// tab, DEL, C1). Null for a usable line.
const char* Unusable(const std::string& line) {
  const auto* p = reinterpret_cast<const unsigned char*>(line.data());
  const auto* end = p + line.size();
  while (p < end) {
    const unsigned char lead = *p;
    int length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || end - p < length) return "not UTF-8";
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
      if ((p[i] & 0xC0) != 0x80) return "not UTF-8";
      code = (code << 6) | (p[i] & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return "not UTF-8";
    if ((code < 0x20 && code != '\t') || (code >= 0x7F && code <= 0x9F)) return "a control character";
    p += length;
  }
  return nullptr;
}

}  // namespace

bool ReadPairList(const std::string& path, std::vector<WordPair>* pairs, std::string* error,
                  std::vector<std::string>* skipped) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return *error = "cannot read " + path, false;
  std::vector<WordPair> read;
  std::string line;
  for (long number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto where = path + ":" + std::to_string(number) + ": ";
    if (const char* why = Unusable(line)) {
      if (skipped) skipped->push_back(where + why + "; skipped");
      continue;
    }
    const auto fields = SplitTabs(line);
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
