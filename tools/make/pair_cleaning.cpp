#include "pair_cleaning.h"

#include <set>
#include <string_view>
#include <tuple>
#include <unordered_set>

#include "text/codepage.h"

namespace vokra::make {

namespace {

// Characters (not bytes) of a UTF-8 text.
size_t CharCount(std::string_view text) {
  size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

std::string Trim(std::string_view s) {
  const size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return std::string(s.substr(b, s.find_last_not_of(' ') - b + 1));
}

// Single blanks between words, none at the ends.
std::string Tidy(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  return Trim(out);
}

bool ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  bool changed = false;
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
    changed = true;
  }
  return changed;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A byte that starts a letter: ASCII letters and the lead bytes of U+00C0 to
// U+027F, where the accented Latin letters are (the Czech ones among them).
bool StartsLetter(unsigned char c) {
  return IsAsciiLetter(static_cast<char>(c)) || (c >= 0xC3 && c <= 0xC9);
}

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

size_t WordCount(std::string_view text) {
  size_t words = 0;
  bool inWord = false;
  for (char c : text) {
    if (c != ' ' && !inWord) ++words;
    inWord = c != ' ';
  }
  return words;
}

// Applies f to the three texts of a pair; whether any changed.
template <typename F>
bool EachText(WordPair* pair, F f) {
  bool changed = false;
  for (std::string* text : {&pair->english, &pair->czech, &pair->label}) changed |= f(*text);
  return changed;
}

// "(": the position of the bracket that opens the group closed at `close`,
// npos when unbalanced.
size_t OpeningOf(const std::string& text, size_t close) {
  int depth = 0;
  for (size_t i = close + 1; i-- > 0;) {
    if (text[i] == ')') ++depth;
    if (text[i] == '(' && --depth == 0) return i;
  }
  return std::string::npos;
}

// Removes "{en ...}" cross references and keeps the text of other braces.
bool RemoveCrossReferences(std::string& text) {
  bool changed = false;
  for (size_t open; (open = text.find('{')) != std::string::npos;) {
    const size_t close = text.find('}', open);
    if (close == std::string::npos) break;
    std::string inner = text.substr(open + 1, close - open - 1);
    const std::string code = Lower(inner.substr(0, inner.find(' ')));
    if (code == "en" || code == "en;cz" || code == "cz;en")
      inner.clear();
    else if (code == "cz" || code == "cs")
      inner = inner.substr(code.size());
    text.replace(open, close - open + 1, Trim(inner));
    changed = true;
  }
  if (!changed) return false;
  // A note left empty, or holding only its pointer word, goes with it.
  for (const char* empty : {"(viz )", "(viz)", "( )", "()"}) ReplaceAll(text, empty, "");
  text = Tidy(text);
  return true;
}

// "[mat.]" inside a text: a field mark. It becomes the label when there is
// none.
bool MoveFieldMarks(std::string& text, std::string& label) {
  bool changed = false;
  for (size_t open = 0; (open = text.find('[', open)) != std::string::npos;) {
    const size_t close = text.find(']', open);
    if (close == std::string::npos) break;
    std::string mark = text.substr(open + 1, close - open - 1);
    bool isMark = !mark.empty() && mark.size() <= 8;
    for (char c : mark) isMark = isMark && (IsAsciiLetter(c) || c == '.');
    if (!isMark) {
      open = close;
      continue;
    }
    while (!mark.empty() && mark.back() == '.') mark.pop_back();
    if (label.empty()) label = mark;
    text.erase(open, close - open + 1);
    changed = true;
  }
  if (!changed) return false;
  ReplaceAll(text, "()", "");
  ReplaceAll(text, "( ", "(");
  text = Tidy(text);
  return true;
}

bool RemoveTags(std::string& text) {
  bool changed = false;
  for (size_t open = 0; (open = text.find('<', open)) != std::string::npos;) {
    size_t end = open + 1;
    if (end < text.size() && text[end] == '/') ++end;
    const size_t name = end;
    while (end < text.size() && IsAsciiLetter(text[end])) ++end;
    if (end > name && end - name <= 6 && end < text.size() && text[end] == '>') {
      text.erase(open, end + 1 - open);
      changed = true;
    } else {
      ++open;
    }
  }
  return changed;
}

std::string JoinLabel(const std::vector<std::string>& parts) {
  std::string label;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    const std::string joined = label.empty() ? part : label + "; " + part;
    if (CharCount(joined) > kLabelLimit) break;
    label = joined;
  }
  return label;
}

// The notes in parentheses at the end of a text, taken off it, first first.
std::vector<std::string> TakeTrailingGlosses(std::string* text) {
  std::vector<std::string> glosses;
  for (std::string t = Trim(*text); !t.empty() && t.back() == ')';) {
    const size_t open = OpeningOf(t, t.size() - 1);
    if (open == std::string::npos || Trim(t.substr(0, open)).empty()) break;
    glosses.insert(glosses.begin(), Trim(t.substr(open + 1, t.size() - open - 2)));
    t = Trim(t.substr(0, open));
    *text = t;
  }
  return glosses;
}

const std::unordered_set<std::string>& ClauseWords() {
  static const std::unordered_set<std::string> words = {
      "který", "která", "které", "kteří", "jenž", "jež", "že",  "aby",   "když", "co",
      "jak",   "kde",   "kdy",   "ale",   "a",    "nebo", "atd", "atd.", "apod", "apod.",
      "tj.",   "např.", "tzn.",  "i",     "či",   "pokud", "jako"};
  return words;
}

// "psát", "moci", "smát se": the Czech infinitive endings.
bool LooksInfinitive(std::string czech) {
  if (czech.size() > 3 && (czech.ends_with(" se") || czech.ends_with(" si")))
    czech.resize(czech.size() - 3);
  return czech.ends_with("t") || czech.ends_with("ci");
}

// Whether the text before `at` ends in "např", "tj." and the like, which
// announce what follows rather than end a clause.
bool EndsInAbbreviation(const std::string& text, size_t at) {
  static const std::unordered_set<std::string> kAbbreviations = {
      "např", "tj", "tzn", "atd", "apod", "tzv", "resp", "popř", "viz", "srov", "e.g", "i.e"};
  std::string head = text.substr(0, at);
  while (!head.empty() && head.back() == '.') head.pop_back();
  return kAbbreviations.count(Lower(head.substr(head.rfind(' ') + 1))) > 0;
}

}  // namespace

std::string FirstClauseWithin(const std::string& text, size_t limit) {
  if (CharCount(text) <= limit) return text;
  size_t best = std::string::npos;
  for (const char* boundary : {", ", "; ", " - ", " – ", ". ", ": "}) {
    for (size_t at = text.find(boundary); at != std::string::npos;
         at = text.find(boundary, at + 1)) {
      const size_t chars = CharCount(std::string_view(text).substr(0, at));
      if (chars > limit) break;
      if (chars >= 3 && (best == std::string::npos || at > best) && !EndsInAbbreviation(text, at))
        best = at;
    }
  }
  return best == std::string::npos ? std::string() : Trim(text.substr(0, best));
}

bool ReplaceControlCharacters(WordPair* pair) {
  return EachText(pair, [](std::string& text) {
    bool found = ReplaceAll(text, "\u00A0", " ");
    for (char& c : text) {
      const auto b = static_cast<unsigned char>(c);
      if (b < 0x20 || b == 0x7F) c = ' ', found = true;
    }
    if (found) text = Tidy(text);
    return found;
  });
}

bool FitsCodePage(WordPair* pair) {
  bool fits = true;
  EachText(pair, [&](std::string& text) {
    for (const char* dash : {"\u2010", "\u2011", "\u2012", "\u2212"}) ReplaceAll(text, dash, "-");
    fits = fits && text.size() <= 1000 &&
           ToUtf8(FromUtf8(text, CodePage::Cp1250), CodePage::Cp1250) == text;
    return false;
  });
  return fits;
}

bool AcuteToApostrophe(WordPair* pair) {
  // "baker´s", "can´t": the acute stands for an apostrophe after a letter.
  return EachText(pair, [](std::string& text) {
    bool changed = false;
    for (size_t at = 0; (at = text.find("\u00B4", at)) != std::string::npos;) {
      if (at > 0 && IsAsciiLetter(text[at - 1])) {
        text.replace(at, 2, "'");
        changed = true;
      } else {
        at += 2;
      }
    }
    return changed;
  });
}

bool RemoveMarkup(WordPair* pair) {
  bool changed = false;
  for (std::string* text : {&pair->english, &pair->czech}) {
    bool c = RemoveTags(*text);
    c |= ReplaceAll(*text, "\\\"", "\"");
    c |= ReplaceAll(*text, "\\'", "'");
    c |= ReplaceAll(*text, "\\", "");
    c |= RemoveCrossReferences(*text);
    c |= MoveFieldMarks(*text, pair->label);
    if (c) *text = Tidy(*text);
    changed |= c;
  }
  return changed;
}

bool RemoveUnbalancedBrackets(WordPair* pair) {
  return EachText(pair, [](std::string& text) {
    std::vector<bool> drop(text.size(), false);
    bool any = false;
    for (auto [open, close] : {std::pair{'(', ')'}, std::pair{'[', ']'}, std::pair{'{', '}'}}) {
      std::vector<size_t> opened;
      for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == open) opened.push_back(i);
        if (text[i] != close) continue;
        if (opened.empty())
          drop[i] = any = true;
        else
          opened.pop_back();
      }
      for (size_t i : opened) drop[i] = any = true;
    }
    if (!any) return false;
    std::string kept;
    for (size_t i = 0; i < text.size(); ++i)
      if (!drop[i]) kept += text[i];
    text = Tidy(kept);
    return true;
  });
}

bool MoveGlossesToLabel(WordPair* pair) {
  std::vector<std::string> parts = {pair->label};
  bool moved = false;
  for (std::string* side : {&pair->english, &pair->czech}) {
    for (const std::string& gloss : TakeTrailingGlosses(side)) {
      moved = true;
      parts.push_back(FirstClauseWithin(gloss, kLabelLimit));
    }
  }
  if (moved) pair->label = JoinLabel(parts);
  return moved;
}

std::vector<WordPair> SplitTranslations(const WordPair& pair) {
  if (pair.english.find(',') != std::string::npos) return {pair};
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = pair.czech.find_first_of(",;", start)) != std::string::npos; start = at + 1) {
    if (at + 1 >= pair.czech.size() || pair.czech[at + 1] != ' ') return {pair};  // "1,5"
    parts.push_back(Trim(pair.czech.substr(start, at - start)));
  }
  parts.push_back(Trim(pair.czech.substr(start)));
  if (parts.size() < 2) return {pair};
  for (const std::string& part : parts) {
    if (part.empty() || !StartsLetter(static_cast<unsigned char>(part[0])) ||
        WordCount(part) > 3 || part.find_first_of("()") != std::string::npos)
      return {pair};
    if (ClauseWords().count(Lower(part.substr(0, part.find(' '))))) return {pair};
  }
  std::vector<WordPair> split;
  for (const std::string& part : parts) {
    WordPair one = pair;
    one.czech = part;
    split.push_back(std::move(one));
  }
  return split;
}

bool CutExplanation(WordPair* pair) {
  if (CharCount(pair->czech) <= kTextLimit || WordCount(pair->english) > 3) return false;
  const std::string head = FirstClauseWithin(pair->czech, kTextLimit);
  if (head.empty()) return false;
  pair->czech = head;
  return true;
}

bool HasLetters(const WordPair& pair) {
  auto letters = [](const std::string& text) {
    for (unsigned char c : text)
      if (StartsLetter(c)) return true;
    return false;
  };
  return letters(pair.english) && letters(pair.czech);
}

long DropDuplicatePairs(std::vector<WordPair>* pairs) {
  using Key = std::tuple<std::string, std::string, std::string>;
  std::set<Key> typed;
  for (const WordPair& pair : *pairs)
    if (!pair.type.empty()) typed.emplace(pair.english, pair.czech, pair.label);
  std::set<std::tuple<std::string, std::string, std::string, std::string>> seen;
  std::vector<WordPair> kept;
  kept.reserve(pairs->size());
  for (WordPair& pair : *pairs) {
    const bool typedCopy = pair.type.empty() && typed.count({pair.english, pair.czech, pair.label});
    if (typedCopy || !seen.emplace(pair.english, pair.czech, pair.type, pair.label).second)
      continue;
    kept.push_back(std::move(pair));
  }
  const long dropped = static_cast<long>(pairs->size() - kept.size());
  *pairs = std::move(kept);
  return dropped;
}

long StripLeadingArticles(std::vector<WordPair>* pairs) {
  std::unordered_set<std::string> headwords;
  for (const WordPair& pair : *pairs) headwords.insert(Lower(pair.english));
  // "a few", "a lot" mean something else than "few", "lot".
  static const std::unordered_set<std::string> kQuantities = {"few", "little", "lot", "bit",
                                                               "couple", "while", "number"};
  long stripped = 0;
  for (WordPair& pair : *pairs) {
    for (const char* article : {"a ", "an ", "the ", "to "}) {
      if (pair.english.rfind(article, 0) != 0) continue;
      const std::string rest = Trim(pair.english.substr(std::string_view(article).size()));
      const bool oneWord = rest.find(' ') == std::string::npos && CharCount(rest) >= 2;
      const bool known = headwords.count(Lower(rest)) > 0;
      const bool verb = std::string_view(article) == "to " &&
                        (pair.type == "V" || LooksInfinitive(pair.czech));
      if (kQuantities.count(Lower(rest)) || !(known || (oneWord && verb))) break;
      pair.english = rest;
      ++stripped;
      break;
    }
  }
  return stripped;
}

std::vector<CleaningCount> CleanWordPairs(std::vector<WordPair>* pairs) {
  std::vector<CleaningCount> counts = {
      {"control characters replaced", 0},
      {"dropped: a character outside code page 1250 or a field over 1,000 bytes", 0},
      {"acute accents made apostrophes", 0},
      {"markup, escapes and cross references removed", 0},
      {"unbalanced brackets removed", 0},
      {"glosses moved from the text to the label", 0},
      {"explanations cut at a clause boundary", 0},
      {"fields of several translations split", 0},
      {"leading articles and \"to\" stripped", 0},
      {"rows without letters dropped", 0},
      {"exact duplicates dropped", 0}};
  std::vector<WordPair> cleaned;
  cleaned.reserve(pairs->size());
  for (WordPair& pair : *pairs) {
    counts[0].rows += ReplaceControlCharacters(&pair);
    if (!FitsCodePage(&pair)) {
      ++counts[1].rows;
      continue;
    }
    counts[2].rows += AcuteToApostrophe(&pair);
    counts[3].rows += RemoveMarkup(&pair);
    counts[4].rows += RemoveUnbalancedBrackets(&pair);
    counts[5].rows += MoveGlossesToLabel(&pair);
    counts[6].rows += CutExplanation(&pair);
    std::vector<WordPair> split = SplitTranslations(pair);
    counts[7].rows += split.size() > 1;
    for (WordPair& one : split) {
      if (!HasLetters(one) || one.english.empty() || one.czech.empty()) {
        ++counts[9].rows;
        continue;
      }
      cleaned.push_back(std::move(one));
    }
  }
  counts[8].rows = StripLeadingArticles(&cleaned);
  counts[10].rows = DropDuplicatePairs(&cleaned);
  *pairs = std::move(cleaned);
  return counts;
}

}  // namespace vokra::make
