#pragma once
// The word pair as the trainer gets it: the selected list row's words in the
// trainer's character set, the English word followed by its pronunciation,
// the German noun preceded by its article.
#include <string>
#include <string_view>

namespace vokra {

// What the selected row of the word list offers, in the dictionary's
// character set (code page 1250, Russian 1251).
struct TrainerSelection {
  std::string foreignWord;
  std::string czechWord;
  std::string grammar;        // the row's grammar column text
  std::string pronunciation;  // the pronunciation line of the row
};

struct TrainerPair {
  std::string foreign;
  std::string czech;
  bool empty() const { return foreign.empty() && czech.empty(); }
};

// Builds the pair for a language number: both words trimmed and recoded
// (the foreign word and the pronunciation with the Cyrillic tables for
// Russian), language 2 (English) with a blank and the rewritten
// pronunciation appended to a non-empty foreign word, language 3 (German)
// with the article the grammar text calls for before a non-empty foreign
// word, trailing blanks removed.
TrainerPair PrepareTrainerPair(const TrainerSelection& selection, int languageNumber);

// The pronunciation bytes of the recoded line rewritten for the trainer's
// font: 162 -> "0", 178 -> "ae", 182 -> 232, 181 -> 247, 247 -> 240, 149
// dropped, every other byte kept.
std::string TrainerPronunciation(std::string_view recoded);

// "die " when the grammar text holds an "e", else "der " for an "r", else
// "das " for an "s", else nothing.
std::string GermanArticle(std::string_view grammar);

// The foreign word cut before its first "[" (the pronunciation), trailing
// blanks removed: what is stored when the pronunciation is not kept.
std::string WithoutPronunciation(std::string_view foreign);

}  // namespace vokra
