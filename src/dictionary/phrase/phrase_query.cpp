#include "dictionary/phrase/phrase_query.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "text/case_tables.h"

namespace vokra {

namespace {

bool IsWordLead(char c) { return c == ' ' || (c != 0 && std::strchr(".,;:!?-", c) != nullptr); }

// The first place at or after `from` where `needle` stands at a word start.
int FindAtWordStart(std::string_view hay, std::string_view needle, int from) {
  if (needle.empty() || from < 0) return -1;
  for (size_t at = hay.find(needle, static_cast<size_t>(from)); at != std::string_view::npos;
       at = hay.find(needle, at + 1)) {
    if (at == 0 || IsWordLead(hay[at - 1])) return static_cast<int>(at);
  }
  return -1;
}

// Letters, digits and every byte of the upper half (national letters).
bool IsWordChar(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u >= 0x80 || std::isalnum(u);
}

std::string StripStars(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != '*') out += c;
  return out;
}

}  // namespace

std::string NormalisePhraseQuery(std::string_view query) {
  static const char kSplit[] = "`#@+$^&~><%/(){}[]|,.:!?;\"";
  std::string out;
  bool gap = false;
  for (char c : query) {
    if (c == ' ' || (c != 0 && std::strchr(kSplit, c))) {
      gap = true;
      continue;
    }
    if (gap && !out.empty()) out += ' ';
    gap = false;
    out += c;
  }
  return out;
}

int FindQueryWord(std::string_view sentence, std::string_view word, int from) {
  const size_t star = word.find('*');
  if (star != std::string_view::npos) {
    const std::string_view stem = word.substr(0, star);
    const int at = FindAtWordStart(sentence, stem, from);
    if (at >= 0) return at;
    return FindAtWordStart(ToLowerCE(sentence), ToLowerCE(stem), from);
  }
  if (word.empty()) return -1;
  const std::string spaced = " " + std::string(word) + " ";
  const size_t between = sentence.find(spaced, static_cast<size_t>(std::max(from - 1, 0)));
  if (between != std::string_view::npos && static_cast<int>(between) + 1 >= from)
    return static_cast<int>(between) + 1;
  if (from == 0 && sentence.substr(0, word.size()) == word &&
      (sentence.size() == word.size() || !IsWordChar(sentence[word.size()])))
    return 0;
  // Without regard to case, as a whole word.
  const std::string lower = ToLowerCE(sentence);
  const std::string lowerWord = ToLowerCE(word);
  for (int at = FindAtWordStart(lower, lowerWord, from); at >= 0;
       at = FindAtWordStart(lower, lowerWord, at + 1)) {
    const size_t end = static_cast<size_t>(at) + lowerWord.size();
    if (end == lower.size() || !IsWordChar(lower[end])) return at;
  }
  return -1;
}

PhraseQuery ParsePhraseQuery(std::string_view normalised) {
  PhraseQuery query;
  query.text = std::string(normalised);
  size_t i = 0;
  while (i < normalised.size()) {
    while (i < normalised.size() && normalised[i] == ' ') ++i;
    const size_t start = i;
    while (i < normalised.size() && normalised[i] != ' ') ++i;
    if (i == start) continue;
    const std::string_view piece = normalised.substr(start, i - start);
    PhraseWord word;
    const size_t star = piece.find('*');
    word.prefix = star != std::string_view::npos;
    word.text = std::string(word.prefix ? piece.substr(0, star) : piece);
    if (!word.text.empty()) query.words.push_back(std::move(word));
  }
  return query;
}

void SplitSentencePair(std::string_view text, std::string* foreign, std::string* home) {
  const size_t one = text.find('\x01');
  std::string_view f = text.substr(0, one);
  std::string_view h;
  if (one != std::string_view::npos) {
    h = text.substr(one + 1);
    h = h.substr(0, h.find('\x02'));
    h = h.substr(0, kHomeSentenceLimit);
  }
  auto clean = [](std::string_view s) {
    std::string out(s);
    for (char& c : out)
      if (c == '\x02') c = ' ';
    const size_t first = out.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : out.substr(first);
  };
  *foreign = clean(f);
  *home = clean(h);
}

int ScoreSentence(std::string_view sentence, const PhraseQuery& query) {
  auto searchForm = [](const PhraseWord& w) { return w.prefix ? w.text + "*" : w.text; };
  int score = 0;
  for (size_t i = 2; i < query.words.size(); ++i)
    if (FindQueryWord(sentence, searchForm(query.words[i])) >= 0) ++score;

  // A one-word query is in order whatever the sentence holds: the sentence
  // may have been reached through a form or a synonym of the word, or hold
  // it next to a bracket.
  bool inOrder = true;
  int from = 0;
  for (size_t i = 0; query.words.size() > 1 && i < query.words.size(); ++i) {
    const PhraseWord& word = query.words[i];
    const int at = FindQueryWord(sentence, searchForm(word), from);
    if (at < 0) {
      inOrder = false;
      break;
    }
    from = at + static_cast<int>(word.text.size());
  }
  if (inOrder) score += kInOrderBonus;

  // The whole query as a phrase: followed by a word end, or ending the
  // sentence (but for one character). A two-word query with a long second
  // word also accepts that word's inflections: it is shortened and any
  // character may follow.
  std::string phrase = ToLowerCE(StripStars(query.text));
  bool anyFollower = false;
  if (query.words.size() == 2 && query.words[1].text.size() > 4) {
    const size_t length = query.words[1].text.size();
    const size_t cut = std::min<size_t>(length - 3, 4);
    phrase = ToLowerCE(query.words[0].text + " " + query.words[1].text.substr(0, length - cut));
    anyFollower = true;
  }
  const std::string lower = ToLowerCE(sentence);
  if (!phrase.empty()) {
    for (size_t at = lower.find(phrase); at != std::string::npos; at = lower.find(phrase, at + 1)) {
      const size_t end = at + phrase.size();
      if (anyFollower || end + 1 >= lower.size() || std::strchr(" ;,.?!", lower[end])) {
        score += kWholePhraseBonus;
        break;
      }
    }
  }
  return score;
}

void SortPhraseResults(std::vector<PhraseResult>* results) {
  auto before = [](const PhraseResult& a, const PhraseResult& b) {
    if (a.score != b.score) return a.score > b.score;
    if (a.synonymFlags != b.synonymFlags) return a.synonymFlags < b.synonymFlags;
    return a.sentence < b.sentence;
  };
  std::vector<PhraseResult>& r = *results;
  const size_t n = r.size();
  size_t gap = 1;
  while (gap < n / 3) gap = 3 * gap + 1;
  for (; gap > 0; gap /= 3) {
    for (size_t i = gap; i < n; ++i) {
      PhraseResult item = std::move(r[i]);
      size_t j = i;
      for (; j >= gap && before(item, r[j - gap]); j -= gap) r[j] = std::move(r[j - gap]);
      r[j] = std::move(item);
    }
  }
}

}  // namespace vokra
