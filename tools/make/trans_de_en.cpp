#include "trans_de_en.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <unordered_set>

#include "text/codepage.h"

namespace vokra::make {

namespace {

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string::npos;
       start = at + separator.size())
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

// Splits a part at "; " outside brackets ("to go {went; gone}" is one).
std::vector<std::string> Alternatives(const std::string& part) {
  std::vector<std::string> items;
  std::string item;
  int depth = 0;
  for (size_t i = 0; i < part.size(); ++i) {
    const char c = part[i];
    if (c == '(' || c == '[' || c == '{' || c == '<') ++depth;
    if ((c == ')' || c == ']' || c == '}' || c == '>') && depth > 0) --depth;
    if (c == ';' && depth == 0) {
      items.push_back(item);
      item.clear();
      continue;
    }
    item += c;
  }
  items.push_back(item);
  return items;
}

bool ValidUtf8(const std::string& text) {
  for (size_t pos = 0; pos < text.size();) {
    const size_t before = pos;
    const char32_t c = NextCodePoint(text, pos);
    if (c == 0xFFFD && !(pos - before == 3 && text.compare(before, 3, "\xEF\xBF\xBD") == 0))
      return false;
  }
  return true;
}

bool IsNounTag(const std::string& tag) { return tag == "m" || tag == "f" || tag == "n"; }

bool IsVerbTag(const std::string& tag) { return tag == "v" || tag == "vi" || tag == "vt" || tag == "vr"; }

// "to go" -> "go" for a verb; other English text as it is.
std::string EnglishKey(const std::string& english, bool verb) {
  if (verb && english.rfind("to ", 0) == 0) return english.substr(3);
  return english;
}

// A single word once the subject pronouns of a conjugation table are left
// out ("ich/er/sie ging" -> "ging", "am größten" -> "größten"); empty when
// more remains.
std::string FormWord(const std::string& item) {
  std::istringstream words(item);
  std::string word, last;
  int kept = 0;
  while (words >> word) {
    static const char* const kLeading[] = {"ich", "du", "er", "sie", "es", "wir", "ihr", "am",
                                           "ich/er/sie", "er/sie", "wir/sie", "er/sie/es", "du/er/sie"};
    bool leading = false;
    if (kept == 0)
      for (const char* l : kLeading) leading = leading || word == l;
    if (leading) continue;
    last = word;
    ++kept;
  }
  return kept == 1 && last.find_first_of("/.…!?\"") == std::string::npos ? last : std::string();
}

// How many words a table item has once its subject pronouns are left out
// ("er/sie ist/war gegangen" has one).
int FormWords(const std::string& item) {
  std::istringstream words(item);
  std::string word;
  int count = 0;
  while (words >> word) count += word.find('/') == std::string::npos || count > 0;
  return count;
}

// Leaves out the placeholder objects of verbs: "etw. lernen" -> "lernen",
// "jdm. etw. geben" -> "geben", "to learn sth." -> "to learn".
std::string WithoutPlaceholders(const std::string& text) {
  std::istringstream words(text);
  std::string word, out;
  while (words >> word) {
    const bool placeholder = word.rfind("etw.", 0) == 0 || word.rfind("jdn.", 0) == 0 ||
                             word.rfind("jdm.", 0) == 0 || word.rfind("jds.", 0) == 0 ||
                             word.rfind("jd.", 0) == 0 || word.rfind("sth.", 0) == 0 ||
                             word.rfind("sb.", 0) == 0 || word.rfind("sb\u2019s", 0) == 0;
    if (!placeholder) out += (out.empty() ? "" : " ") + word;
  }
  return out;
}

// Leaves out the abbreviations the list adds in slashes: "Zimmer /Zi./" ->
// "Zimmer", "room /rm/" -> "room"; "er/sie" stays.
std::string WithoutAbbreviations(const std::string& text) {
  std::istringstream words(text);
  std::string word, out;
  while (words >> word) {
    const bool abbreviation = word.size() >= 3 && word.front() == '/' && word.back() == '/';
    if (!abbreviation) out += (out.empty() ? "" : " ") + word;
  }
  return out;
}

bool EndsSentence(const std::string& text) {
  return !text.empty() && std::string_view(".!?").find(text.back()) != std::string_view::npos;
}

// Whether a later part of a verb's or an adjective's line continues its
// table (gehend | gegangen | er/sie geht | ich/er/sie ging): no word-class
// tag, no sentence, no longer than a headword and two words more on the
// German side (each of forms joined by a comma); on the English side no "to ..." phrase and no sentence
// ("going | gone | he/she goes").
bool ContinuesTable(const std::vector<std::string>& germanItems,
                    const std::vector<std::string>& englishItems, int longestHead) {
  for (const std::string& item : germanItems) {
    std::string tag;
    const std::string clean = WithoutPlaceholders(CleanTransItem(item, &tag));
    if (!tag.empty() || EndsSentence(clean)) return false;
    // "macht eine Reise, macht eine Tour": forms of two headwords in one item.
    for (const std::string& piece : Split(clean, ", "))
      if (FormWords(piece) > longestHead + 1) return false;
  }
  for (const std::string& item : englishItems) {
    const std::string clean = CleanTransItem(item, nullptr);
    if (clean.rfind("to ", 0) == 0 || EndsSentence(clean)) return false;
  }
  return true;
}

int WordCount(const std::string& text) {
  std::istringstream words(text);
  std::string word;
  int count = 0;
  while (words >> word) ++count;
  return count;
}

}  // namespace

std::string CleanTransItem(const std::string& item, std::string* tag) {
  std::string out;
  int depth = 0;
  std::string braces;
  bool inBraces = false;
  if (tag) tag->clear();
  for (char c : item) {
    if (c == '(' || c == '[' || c == '<') {
      ++depth;
      continue;
    }
    if ((c == ')' || c == ']' || c == '>') && depth > 0) {
      --depth;
      continue;
    }
    if (c == '{' && depth == 0) {
      inBraces = true;
      braces.clear();
      continue;
    }
    if (c == '}' && inBraces) {
      inBraces = false;
      if (tag && tag->empty()) *tag = braces;
      continue;
    }
    if (inBraces) {
      braces += c;
      continue;
    }
    if (depth > 0) continue;
    if (c == ' ' || c == '\t') {
      if (!out.empty() && out.back() != ' ') out += ' ';
      continue;
    }
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return WithoutAbbreviations(out);
}

void TypeOfTransTag(const std::string& tag, std::string* type, std::string* gender) {
  type->clear();
  gender->clear();
  if (tag == "m") *type = "N", *gender = "r";
  else if (tag == "f") *type = "N", *gender = "e";
  else if (tag == "n") *type = "N", *gender = "s";
  else if (tag == "pl") *type = "P", *gender = "e";
  else if (IsVerbTag(tag)) *type = "V";
  else if (tag == "adj") *type = "A";
  else if (tag == "adv") *type = "D";
  else if (tag == "pron" || tag == "ppron") *type = "O";
  else if (tag == "num") *type = "C";
  else if (tag == "prp") *type = "E";
  else if (tag == "conj") *type = "J";
  else if (tag == "interj") *type = "I";
}

TransEntries ParseTransText(const std::string& text) {
  TransEntries out;
  std::istringstream in(text);
  std::string line;
  int lineNumber = -1;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    ++out.lines;
    const size_t mid = line.find(" :: ");
    if (mid == std::string::npos || !ValidUtf8(line)) {
      ++out.badLines;
      continue;
    }
    const std::vector<std::string> germanParts = Split(line.substr(0, mid), " | ");
    const std::vector<std::string> englishParts = Split(line.substr(mid + 4), " | ");
    if (germanParts.size() != englishParts.size()) {
      ++out.badLines;
      continue;
    }
    // The headwords of the first part, with their tags; an alternative
    // without a tag of its own takes the part's last word-class tag
    // ("groß; schwer {adj}"), never a gender.
    struct Head {
      std::string german, tag;
    };
    std::vector<Head> heads;
    std::string partTag;
    for (const std::string& item : Alternatives(germanParts[0])) {
      Head head;
      head.german = WithoutPlaceholders(CleanTransItem(item, &head.tag));
      if (!head.tag.empty() && head.tag != "m" && head.tag != "f" && head.tag != "n") partTag = head.tag;
      if (!head.german.empty()) heads.push_back(head);
    }
    bool verb = false;
    for (Head& head : heads) {
      if (head.tag.empty()) head.tag = partTag;
      verb = verb || IsVerbTag(head.tag);
    }
    std::vector<std::string> english;
    for (const std::string& item : Alternatives(englishParts[0])) {
      std::string e = EnglishKey(WithoutPlaceholders(CleanTransItem(item, nullptr)), verb);
      if (!e.empty()) english.push_back(e);
    }
    if (heads.empty() || english.empty()) continue;
    {
      std::unordered_set<std::string> words;
      std::string word;
      for (const char c : line.substr(0, mid) + " ") {
        if (std::string_view(" ,.;:!?()[]{}<>\"/|").find(c) == std::string_view::npos) {
          word += c;
          continue;
        }
        if (!word.empty() && words.insert(word).second) ++out.wordLines[word];
        word.clear();
      }
    }
    for (size_t h = 0; h < heads.size(); ++h) {
      const Head& head = heads[h];
      GermanSense sense;
      sense.position = static_cast<int>(h);
      sense.german = head.german;
      TypeOfTransTag(head.tag, &sense.type, &sense.gender);
      sense.english = english;
      sense.line = lineNumber;
      out.senses.push_back(std::move(sense));
    }

    // The parts right after a verb's or an adjective's headwords are its
    // table (gehend | gegangen | er/sie geht | ich/er/sie ging ... ; größer
    // | am größten): single words are forms, and nothing of it is a phrase
    // ("ging an" of "angehen").
    bool table = std::none_of(heads.begin(), heads.end(), [](const Head& h) {
      return h.tag == "m" || h.tag == "f" || h.tag == "n" || h.tag == "pl";
    });
    int longestHead = 1;
    for (const Head& head : heads) longestHead = std::max(longestHead, WordCount(head.german));
    for (size_t p = 1; p < germanParts.size(); ++p) {
      const std::vector<std::string> items = Alternatives(germanParts[p]);
      // Forms: a part that pairs up with the headwords item by item, each a
      // single word; nouns only through their {pl} items. A single noun
      // takes every {pl} item of its part (Worte; Wörter).
      const bool singleNoun = heads.size() == 1 && IsNounTag(heads[0].tag);
      bool forms = items.size() == heads.size() || singleNoun;
      table = table && ContinuesTable(items, Alternatives(englishParts[p]), longestHead);
      std::vector<std::pair<std::string, std::string>> found;  // form, headword
      for (size_t i = 0; i < items.size() && forms; ++i) {
        const Head& head = heads[singleNoun ? 0 : i];
        std::string tag;
        const std::string word = FormWord(WithoutPlaceholders(CleanTransItem(items[i], &tag)));
        forms = !word.empty() && (IsNounTag(head.tag) ? tag == "pl" : tag.empty());
        found.emplace_back(word, head.german);
      }
      if (forms) {
        for (const auto& [word, head] : found)
          if (word != head && head.find(' ') == std::string::npos) out.forms.push_back({word, head});
        continue;
      }
      if (table) continue;
      // Phrases: several German words and an English rendering.
      const std::vector<std::string> englishItems = Alternatives(englishParts[p]);
      for (const std::string& item : items) {
        const std::string german = CleanTransItem(item, nullptr);
        if (german.find(' ') == std::string::npos) continue;
        GermanPhrase phrase{german, {}};
        for (const std::string& e : englishItems) {
          std::string clean = CleanTransItem(e, nullptr);
          if (!clean.empty()) phrase.english.push_back(EnglishKey(clean, verb));
        }
        if (!phrase.english.empty()) out.phrases.push_back(std::move(phrase));
      }
    }
  }
  // A plural some line lists as the form of a noun (Bücher of Buch) is no
  // headword of its own: the look-up leads it to its noun.
  std::unordered_set<std::string> plurals;
  for (const GermanForm& f : out.forms) plurals.insert(f.form);
  std::erase_if(out.senses, [&](const GermanSense& s) { return s.type == "P" && plurals.count(s.german); });
  return out;
}

}  // namespace vokra::make
