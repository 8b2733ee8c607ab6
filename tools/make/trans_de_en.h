#pragma once
// Reads the German-English word list of Debian's trans-de-en
// (/usr/share/trans/de-en, from the TU Chemnitz dictionary), one entry a line:
//
//   Haus {n} | Häuser {pl} | ein Haus bauen :: house | houses | to build a house
//
// The German side and the English side are split at " :: "; each side into
// parallel parts at " | ", each part into alternatives at "; ". The first
// part holds the headwords; the later parts hold their forms (Häuser {pl},
// ging, größer), derived words and phrases. Tags in braces give the word
// type ({m} {f} {n} {pl} nouns, {v} {vi} {vt} {vr} verbs, {adj}, {adv}...);
// notes in (), [] and <> are dropped. An English verb loses its "to ".
#include <string>
#include <unordered_map>
#include <vector>

namespace vokra::make {

// One German headword of a line with its English translations.
struct GermanSense {
  std::string german;                // UTF-8, notes dropped
  std::string type;                  // type character (N V A D ...) or empty
  std::string gender;                // "r" der, "e" die, "s" das, or empty
  std::vector<std::string> english;  // UTF-8, in the line's order
  int line = 0;                      // 0-based number of the line
  int position = 0;                  // among the line's headwords (0: the line's own)
};

// A German form of a headword that the line lists in a later part.
struct GermanForm {
  std::string form;  // UTF-8
  std::string base;  // UTF-8
};

// A German phrase of a later part with its English phrases.
struct GermanPhrase {
  std::string german;
  std::vector<std::string> english;
};

struct TransEntries {
  std::vector<GermanSense> senses;
  std::vector<GermanForm> forms;
  std::vector<GermanPhrase> phrases;
  // In how many lines each German word occurs on the German side, in any
  // part: how common the word is (Haus is in hundreds of phrases).
  std::unordered_map<std::string, long> wordLines;
  long lines = 0;
  long badLines = 0;  // no " :: ", broken UTF-8, parts that do not pair up
};

// Cleans one alternative: drops notes in (), [], <> and {}, "etw."/"jdn."
// style object words stay. *tag gets the first tag in braces. Blanks are
// collapsed and trimmed.
std::string CleanTransItem(const std::string& item, std::string* tag);

// The type character and the gender of a tag: "m" -> N r, "f" -> N e,
// "n" -> N s, "pl" -> P e, "vt" -> V, "adj" -> A ...
void TypeOfTransTag(const std::string& tag, std::string* type, std::string* gender);

// Parses the whole text.
TransEntries ParseTransText(const std::string& text);

}  // namespace vokra::make
