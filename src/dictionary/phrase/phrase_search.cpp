#include "dictionary/phrase/phrase_search.h"

#include <cstring>
#include <vector>

#include "text/case_tables.h"
#include "text/language.h"

namespace vokra {

namespace {

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

std::string JoinWords(const std::vector<std::string>& words, size_t count) {
  std::string out;
  for (size_t i = 0; i < count && i < words.size(); ++i) {
    if (i) out += ' ';
    out += words[i];
  }
  return out;
}

bool IsArticleOf(const std::string& word, int languageNumber) {
  const std::string lower = ToLowerCE(word);
  if (languageNumber == kLanguageEnglish) return lower == "a" || lower == "an" || lower == "the";
  if (languageNumber == kLanguageGerman) return lower == "der" || lower == "die" || lower == "das";
  return false;
}

// Switches the case of the key's first letter (after a leading space).
std::string SwitchFirstCase(const std::string& key) {
  std::string out = key;
  const size_t at = out.find_first_not_of(' ');
  if (at == std::string::npos) return out;
  const char c = out[at];
  out[at] = IsUpperCE(c) ? ToLowerCE(c) : ToUpperCE(c);
  return out;
}

// The grammar look-ups with the foreign side typed: every word of the key,
// then the whole key, each followed by " [" as the grammar records hold the
// base word in brackets after the form.
void GrammarLookups(const CorpusContext& context, int languageNumber, const std::string& key,
                    const CaseFold& fold, CorpusHitLog& log, HitSink& sink) {
  static const char kCut[] = "!?'(){}[]\\/.,:;-'";
  const std::vector<std::string> words = SplitWords(key);
  for (std::string word : words) {
    while (!word.empty() && std::strchr(kCut, word.back())) word.pop_back();
    if (word.empty()) continue;
    SearchCorpusFile(context, false, languageNumber, kCorpusMaxHits, kCorpusGrammarFile,
                     word + " [", 0, {}, fold, log, sink);
  }
  if (words.size() > 1)
    SearchCorpusFile(context, false, languageNumber, kCorpusMaxHits, kCorpusGrammarFile,
                     JoinWords(words, words.size()) + " [", 0, {}, fold, log, sink);
}

}  // namespace

std::string PhraseSearchKey(std::string_view query) {
  while (!query.empty() && query.front() == ' ') query.remove_prefix(1);
  const bool trailingSpace = !query.empty() && query.back() == ' ';
  bool star = false;
  while (!query.empty() && query.front() == '*') {
    query.remove_prefix(1);
    star = true;
  }
  while (!query.empty() && query.front() == ' ') query.remove_prefix(1);
  while (!query.empty() && query.back() == ' ') query.remove_suffix(1);
  if (query.empty()) return {};
  std::string key = star ? "" : " ";
  key += query;
  if (trailingSpace) key += ' ';
  return key;
}

std::string MoveArticlesLast(std::string_view key) {
  std::vector<std::string> others, articles;
  for (std::string& word : SplitWords(key)) {
    const std::string lower = ToLowerCE(word);
    (lower == "the" || lower == "a" || lower == "an" ? articles : others).push_back(std::move(word));
  }
  for (auto& article : articles) others.push_back(std::move(article));
  return JoinWords(others, others.size());
}

std::string PhraseTableQuery(std::string_view query) {
  return MoveArticlesLast(ToLowerCE(PhraseSearchKey(query)));
}

int CorpusPass(const CorpusContext& context, int direction, int languageNumber,
               const std::string& passKey, int maxHits, const CaseFold& fold, CorpusHitLog& log,
               HitSink& sink) {
  const bool swap = direction == 1;
  const std::string lead = !passKey.empty() && passKey.front() == ' ' ? " " : "";
  int found = 0;
  auto search = [&](const std::string& key, int options, std::string_view follower) {
    const int n = SearchCorpusFile(context, swap, languageNumber, maxHits - found,
                                   kCorpusTextFile, key, options, follower, fold, log, sink);
    found += n;
    return n;
  };
  // The key as a whole word first, then as a prefix.
  auto attempt = [&](const std::string& key, int options = kCorpusOptions,
                     std::string_view follower = {}) {
    int n = 0;
    if (key.empty() || key.back() != ' ') n += search(key + " ", options, follower);
    n += search(key, options, follower);
    return n;
  };

  std::string key = passKey;
  attempt(key);
  std::vector<std::string> words = SplitWords(key);
  if (words.size() >= 3 && IsArticleOf(words[0], languageNumber))
    attempt(lead + words[0] + " " + words[1]);

  int shortenings = 0;
  while (found == 0 && !log.stopped) {
    words = SplitWords(key);
    if (words.size() >= 2) {
      const std::string rest = JoinWords(words, words.size() - 1);
      if (rest.size() <= 1) break;
      const std::string shorter = lead + rest + " ";
      if (words.size() == 2) {
        // Records with both words, the second anywhere, come first.
        attempt(shorter, kCorpusOptions | kMatchRequireFollower, words[1]);
        if (found) break;
      }
      key = shorter;
      attempt(key);
      continue;
    }
    if (words.empty() || words[0].size() < 5 || shortenings == 2) break;
    key = lead + words[0].substr(0, words[0].size() - 1);
    ++shortenings;
    search(key, kCorpusOptions, {});
  }
  return found;
}

bool PhraseSearch(PhraseTables* tables, const CorpusContext& context, int direction,
                  int languageNumber, std::string_view query, int options, HitSink& sink) {
  (void)options;  // callers pass 0; the passes choose their own options
  sink.BeginSearch(direction);
  const CaseFold fold;
  std::string key = ToLowerCE(PhraseSearchKey(query));
  if (key.empty() || key == " ") return sink.BlockCount() > 0;
  const bool tablesOpen = tables && tables->IsOpen();
  if (tablesOpen) sink.Clear();

  CorpusHitLog log;
  if (direction == 0) GrammarLookups(context, languageNumber, key, fold, log, sink);

  if (tablesOpen) {
    const std::string moved = PhraseTableQuery(query);
    std::vector<PhraseResult> results;
    tables->Search(direction, moved, &results);
    tables->BuildHitBlocks(direction, results, moved, sink);
    return sink.BlockCount() > 0;
  }

  // The whole search stops at kCorpusMaxHits blocks.
  CorpusPass(context, direction, languageNumber, key, kCorpusMaxHits, fold, log, sink);
  if (sink.BlockCount() < kCorpusMaxHits && !log.stopped) {
    const std::string switched = SwitchFirstCase(key);
    if (switched != key)
      CorpusPass(context, direction, languageNumber, switched, kCorpusMaxHits - sink.BlockCount(),
                 fold, log, sink);
  }
  return sink.BlockCount() > 0;
}

}  // namespace vokra
