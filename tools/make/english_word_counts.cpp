#include "english_word_counts.h"

#include <cstdlib>
#include <sstream>

#include "source_text.h"
#include "text/case_tables.h"
#include "text/codepage.h"

namespace vokra::make {

long EnglishWordCounts::Parse(const std::string& text) {
  long read = 0;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.find('\t');
    if (line.empty() || line[0] == '#' || tab == 0 || tab == std::string::npos) continue;
    char* end = nullptr;
    const long count = std::strtol(line.c_str() + tab + 1, &end, 10);
    if (end == line.c_str() + tab + 1 || count < 0) continue;
    counts_[ToLowerCE(FromUtf8(line.substr(0, tab), CodePage::Cp1250))] += count;
    ++read;
  }
  return read;
}

bool EnglishWordCounts::Load(const std::string& path, std::string* error) {
  return LoadSourceEntries(
      path, [this](const std::string& text) { return Parse(text); }, "word counts", error);
}

long EnglishWordCounts::Count(const std::string& word) const {
  auto at = counts_.find(word);
  return at == counts_.end() ? 0 : at->second;
}

}  // namespace vokra::make
