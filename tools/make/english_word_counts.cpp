#include "english_word_counts.h"

#include <cstdlib>

#include "source_text.h"
#include "text/case_tables.h"
#include "text/codepage.h"

namespace vokra::make {

namespace {

// The JSON string that starts at the quote at `at`; escapes other than \" and
// \\ do not occur in the list and are kept as they stand. npos when unclosed.
size_t StringEnd(const std::string& json, size_t at, std::string* value) {
  value->clear();
  for (size_t i = at + 1; i < json.size(); ++i) {
    if (json[i] == '"') return i + 1;
    if (json[i] == '\\' && i + 1 < json.size() && (json[i + 1] == '"' || json[i + 1] == '\\')) ++i;
    *value += json[i];
  }
  return std::string::npos;
}

// The value that follows `"name":` from `from` on (as text); npos when absent.
size_t FindMember(const std::string& json, const char* name, size_t from, size_t* valueAt) {
  const std::string key = std::string("\"") + name + "\"";
  size_t at = json.find(key, from);
  if (at == std::string::npos) return std::string::npos;
  size_t colon = json.find_first_not_of(" \t\r\n", at + key.size());
  if (colon == std::string::npos || json[colon] != ':') return std::string::npos;
  *valueAt = json.find_first_not_of(" \t\r\n", colon + 1);
  return *valueAt == std::string::npos ? std::string::npos : at;
}

}  // namespace

long EnglishWordCounts::Parse(const std::string& json) {
  long read = 0;
  size_t from = 0;
  for (;;) {
    size_t wordAt = 0, countAt = 0;
    if (FindMember(json, "word", from, &wordAt) == std::string::npos || json[wordAt] != '"') break;
    std::string word;
    const size_t wordEnd = StringEnd(json, wordAt, &word);
    if (wordEnd == std::string::npos) break;
    from = wordEnd;
    const size_t objectEnd = json.find('}', wordEnd);
    if (FindMember(json, "count", wordEnd, &countAt) == std::string::npos || countAt > objectEnd)
      continue;
    char* end = nullptr;
    const long count = std::strtol(json.c_str() + countAt, &end, 10);
    if (end == json.c_str() + countAt || count < 0) continue;
    counts_[ToLowerCE(FromUtf8(word, CodePage::Cp1250))] += count;
    ++read;
  }
  return read;
}

bool EnglishWordCounts::Load(const std::string& path, std::string* error) {
  std::string json;
  if (!ReadSourceText(path, &json, error)) return false;
  if (Parse(json) == 0) {
    *error = path + ": no word counts in it";
    return false;
  }
  return true;
}

long EnglishWordCounts::Count(const std::string& word) const {
  auto at = counts_.find(word);
  return at == counts_.end() ? 0 : at->second;
}

}  // namespace vokra::make
