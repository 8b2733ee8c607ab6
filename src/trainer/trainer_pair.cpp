#include "trainer/trainer_pair.h"

#include "text/font_recode.h"
#include "text/language.h"
#include "text/text_helpers.h"
#include "trainer/lesson_names.h"

namespace vokra {

namespace {

std::string Trim(std::string_view text) { return TrimRight(TrimLeft(text)); }
}  // namespace

std::string TrainerPronunciation(std::string_view recoded) {
  std::string out;
  out.reserve(recoded.size() + 4);
  for (const char c : recoded) {
    switch (static_cast<unsigned char>(c)) {
      case 162: out += '0'; break;
      case 178: out += "ae"; break;
      case 182: out += static_cast<char>(232); break;
      case 181: out += static_cast<char>(247); break;
      case 247: out += static_cast<char>(240); break;
      case 149: break;
      default: out += c;
    }
  }
  return out;
}

std::string GermanArticle(std::string_view grammar) {
  if (grammar.find('e') != std::string_view::npos) return "die ";
  if (grammar.find('r') != std::string_view::npos) return "der ";
  if (grammar.find('s') != std::string_view::npos) return "das ";
  return "";
}

std::string WithoutPronunciation(std::string_view foreign) {
  return TrimRight(foreign.substr(0, foreign.find('[')));
}

TrainerPair PrepareTrainerPair(const TrainerSelection& selection, int languageNumber) {
  const bool cyrillic = TrainerLetter(languageNumber) == 'R';
  TrainerPair pair;
  pair.czech = FontRecode(false, 1, 2, Trim(selection.czechWord));
  pair.foreign = FontRecode(cyrillic, 1, 2, Trim(selection.foreignWord));
  const std::string pronunciation =
      TrainerPronunciation(FontRecode(cyrillic, 1, 2, Trim(selection.pronunciation)));
  if (languageNumber == kLanguageEnglish && !pair.foreign.empty() && !pronunciation.empty())
    pair.foreign += " " + pronunciation;
  // An article alone is no word: it goes only before a word.
  if (languageNumber == kLanguageGerman && !pair.foreign.empty())
    pair.foreign = GermanArticle(selection.grammar) + pair.foreign;
  pair.foreign = TrimRight(pair.foreign);
  return pair;
}

}  // namespace vokra
