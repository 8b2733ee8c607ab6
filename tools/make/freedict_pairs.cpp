#include "freedict_pairs.h"

#include <set>
#include <tuple>

namespace vokra::make {

namespace {

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size())
    text.replace(pos, from.size(), to);
}

// The source's known faults: escaped quotes and part-of-speech markers left
// inside the text ("přizpůsobení (n:)").
std::string CleanText(std::string text) {
  ReplaceAll(text, "\\\"", "\"");
  for (const char* junk : {"(n:)", "(adj:)", "(v:)", "(adv:)"}) ReplaceAll(text, junk, "");
  std::string collapsed;
  for (char c : text) {
    if (c == ' ' && (collapsed.empty() || collapsed.back() == ' ')) continue;
    collapsed += c;
  }
  return Trim(collapsed);
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t begin = 0;
  while (begin <= text.size()) {
    size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  while (!lines.empty() && Trim(lines.back()).empty()) lines.pop_back();
  return lines;
}

}  // namespace

std::string TypeOfTags(const std::string& tags) {
  std::set<std::string> names;
  size_t begin = 0;
  while (begin <= tags.size()) {
    size_t comma = tags.find(',', begin);
    if (comma == std::string::npos) comma = tags.size();
    names.insert(Trim(tags.substr(begin, comma - begin)));
    begin = comma + 1;
  }
  if (names.count("pl")) return "P";
  static const std::pair<const char*, const char*> kTypes[] = {
      {"n", "N"},    {"adj", "A"},  {"v", "V"},    {"adv", "D"},   {"pron", "O"},
      {"num", "C"},  {"prep", "E"}, {"conj", "J"}, {"interj", "I"}};
  for (const auto& [tag, type] : kTypes)
    if (names.count(tag)) return type;
  return {};
}

namespace {

enum class EntryKind { kPair, kUntranslated, kNotAPair };

EntryKind ParseEntry(const DictdEntry& entry, WordPair* pair) {
  if (entry.headword.rfind("00database", 0) == 0 || entry.headword.rfind("00-database", 0) == 0)
    return EntryKind::kNotAPair;
  std::vector<std::string> lines = SplitLines(entry.text);
  if (lines.empty()) return EntryKind::kNotAPair;

  std::string head = Trim(lines[0]);
  std::string tags;
  if (!head.empty() && head.back() == '>') {
    size_t open = head.rfind('<');
    if (open != std::string::npos) {
      tags = head.substr(open + 1, head.size() - open - 2);
      head = Trim(head.substr(0, open));
    }
  }
  std::string translation = lines.size() > 1 ? Trim(lines[1]) : std::string();
  std::string label;
  if (!translation.empty() && translation[0] == '[') {
    size_t close = translation.find(']');
    if (close != std::string::npos) {
      label = Trim(translation.substr(1, close - 1));
      translation = Trim(translation.substr(close + 1));
    }
  }
  // "Note: čeho" qualifies the translation: keep it as a parenthesised note.
  for (size_t i = 2; i < lines.size(); ++i) {
    std::string note = Trim(lines[i]);
    if (note.rfind("Note:", 0) == 0) note = Trim(note.substr(5));
    if (note.size() >= 2 && note.front() == '"' && note.back() == '"')
      note = note.substr(1, note.size() - 2);
    if (!note.empty()) translation += " (" + note + ")";
  }
  pair->english = CleanText(head);
  pair->czech = CleanText(translation);
  pair->type = TypeOfTags(tags);
  pair->label = CleanText(label);
  if (pair->english.empty()) return EntryKind::kNotAPair;
  return pair->czech.empty() ? EntryKind::kUntranslated : EntryKind::kPair;
}

using PairKey = std::tuple<std::string, std::string, std::string>;

PairKey KeyOf(const WordPair& pair) { return {pair.english, pair.czech, pair.label}; }

}  // namespace

bool ParseFreedictEntry(const DictdEntry& entry, WordPair* pair) {
  return ParseEntry(entry, pair) == EntryKind::kPair;
}

std::vector<WordPair> CleanPairs(const std::vector<DictdEntry>& entries, PairStats* stats) {
  PairStats local;
  std::vector<WordPair> parsed;
  std::set<PairKey> typed;
  for (const auto& entry : entries) {
    ++local.entries;
    WordPair pair;
    switch (ParseEntry(entry, &pair)) {
      case EntryKind::kNotAPair: ++local.rejected; continue;
      case EntryKind::kUntranslated: ++local.untranslated; continue;
      case EntryKind::kPair: break;
    }
    if (!pair.type.empty()) typed.insert(KeyOf(pair));
    parsed.push_back(std::move(pair));
  }
  std::vector<WordPair> pairs;
  std::set<std::tuple<std::string, std::string, std::string, std::string>> seen;
  for (WordPair& pair : parsed) {
    const bool typedCopyExists = pair.type.empty() && typed.count(KeyOf(pair));
    if (typedCopyExists || !seen.emplace(pair.english, pair.czech, pair.type, pair.label).second) {
      ++local.duplicates;
      continue;
    }
    pairs.push_back(std::move(pair));
  }
  if (stats) *stats = local;
  return pairs;
}

}  // namespace vokra::make
