#include "synonym_writer.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "source_text.h"
#include "text/codepage.h"

namespace vokra::make {

namespace {

constexpr int kGroupNumberWidth = 6;
constexpr long kMaxGroups = 999999;

std::string Trim(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(" \t\r") - first + 1));
}

std::vector<std::string_view> Split(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t end = s.find(separator, start);
    parts.push_back(s.substr(start, end == std::string_view::npos ? s.npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// "word|n": the word and the count; false when the line is no entry head.
bool ParseHead(std::string_view line, std::string* word, long* count) {
  const size_t bar = line.rfind('|');
  if (bar == std::string_view::npos || bar == 0) return false;
  const std::string digits = Trim(line.substr(bar + 1));
  if (digits.empty() || digits.size() > 6 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  *word = Trim(line.substr(0, bar));
  *count = std::strtol(digits.c_str(), nullptr, 10);
  return !word->empty();
}

bool SingleWord(const std::string& word) {
  return !word.empty() && word.find_first_of(" \t") == std::string::npos;
}

// The word in code page 1250, or empty when it does not fit the column or
// the code page.
std::string ColumnWord(const std::string& utf8) {
  const std::string text = FromUtf8(utf8, CodePage::Cp1250);
  const bool lost = std::count(text.begin(), text.end(), '?') != std::count(utf8.begin(), utf8.end(), '?');
  const bool control = std::any_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20;
  });
  if (lost || control || text.empty() || text.size() > static_cast<size_t>(kSynonymWordWidth)) return {};
  return text;
}

int AppendRow(DbTable& table, const std::string& word, const std::string& group) {
  int rc = table.appendStart();
  if (rc == 0) rc = table.blank();
  if (rc == 0 && DbField(table, "SLOVO").assign(word) < -1) rc = kErrStructure;
  if (rc == 0 && DbField(table, "CISLO").assign(group) < -1) rc = kErrStructure;
  return rc == 0 ? table.append() : rc;
}

}  // namespace

bool ParseThesaurusGroups(const std::string& text, std::vector<SynonymGroup>* groups,
                          std::string* error) {
  groups->clear();
  const std::vector<std::string_view> lines = Split(text, '\n');
  std::string encoding = Trim(lines.front());
  std::transform(encoding.begin(), encoding.end(), encoding.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (encoding != "UTF-8" && encoding != "UTF8") {
    *error = "the thesaurus is not UTF-8 (first line \"" + encoding.substr(0, 40) + "\")";
    return false;
  }
  size_t i = 1;
  while (i < lines.size()) {
    std::string word;
    long count = 0;
    if (!ParseHead(lines[i++], &word, &count)) continue;
    // A meaning line starts with its kind in parentheses or with "|"; a
    // count larger than the lines that follow is cut short there.
    for (long n = 0; n < count && i < lines.size(); ++n) {
      const std::string_view line = lines[i];
      if (line.find('|') == std::string_view::npos) break;
      ++i;
      SynonymGroup group{word};
      const auto fields = Split(line, '|');
      for (size_t f = 1; f < fields.size(); ++f)
        if (std::string member = Trim(fields[f]); !member.empty()) group.push_back(std::move(member));
      if (group.size() > 1) groups->push_back(std::move(group));
    }
  }
  return true;
}

bool ReadThesaurusGroups(const std::string& datPath, std::vector<SynonymGroup>* groups,
                         std::string* error) {
  std::string text;
  if (!ReadSourceText(datPath, &text, error)) return false;
  if (!ParseThesaurusGroups(text, groups, error)) {
    *error = datPath + ": " + *error;
    return false;
  }
  return true;
}

std::vector<SynonymGroup> KeepHeadwordGroups(const std::vector<SynonymGroup>& groups,
                                             const std::unordered_set<std::string>& headwords) {
  std::vector<SynonymGroup> kept;
  std::set<std::vector<std::string>> seen;
  for (const SynonymGroup& group : groups) {
    SynonymGroup words;
    for (const std::string& word : group)
      if (SingleWord(word) && headwords.count(word) &&
          std::find(words.begin(), words.end(), word) == words.end())
        words.push_back(word);
    if (words.size() < 2) continue;
    std::vector<std::string> key = words;
    std::sort(key.begin(), key.end());
    if (seen.insert(std::move(key)).second) kept.push_back(std::move(words));
  }
  return kept;
}

SynonymWriteResult WriteSynonymTable(DbContext& context, const std::filesystem::path& folder,
                                     const std::vector<SynonymGroup>& groups) {
  SynonymWriteResult result;
  const std::filesystem::path dataPath = folder / "SYNON.DBF";
  const std::filesystem::path wordIndex = folder / "SYNON1.CDX";
  const std::filesystem::path groupIndex = folder / "SYNON2.CDX";
  std::error_code ec;
  for (const auto& path : {dataPath, wordIndex, groupIndex}) std::filesystem::remove(path, ec);

  DbTable table;
  if (table.create(context, dataPath.string(),
                   "SLOVO C " + std::to_string(kSynonymWordWidth) + ",CISLO C " +
                       std::to_string(kGroupNumberWidth)) != 0) {
    result.error = "cannot create " + dataPath.string();
    return result;
  }
  int rc = 0;
  for (const SynonymGroup& group : groups) {
    if (result.groups >= kMaxGroups) break;
    std::vector<std::string> words;
    for (const std::string& word : group)
      if (std::string column = ColumnWord(word); !column.empty() &&
          std::find(words.begin(), words.end(), column) == words.end())
        words.push_back(std::move(column));
    if (words.size() < 2) continue;
    const std::string number = std::to_string(result.groups + 1);
    for (const std::string& word : words) {
      if ((rc = AppendRow(table, word, number)) != 0) break;
      ++result.rows;
    }
    if (rc != 0) break;
    ++result.groups;
  }
  if (rc != 0) result.error = "cannot write " + dataPath.string() + " (error " + std::to_string(rc) + ")";
  for (const auto& [path, tag] : {std::pair{wordIndex, "SLOVO=SLOVO"}, std::pair{groupIndex, "CISLO=CISLO"}}) {
    if (!result.error.empty()) break;
    DbIndex index;
    if (index.create(table, path.string(), tag) != 0) result.error = "cannot build " + path.string();
    index.close();
  }
  table.close();
  return result;
}

}  // namespace vokra::make
