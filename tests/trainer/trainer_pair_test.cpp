// The pair the trainer receives: names of its files, the foreign word with
// its pronunciation or article, the words in the trainer's character set.
#include <gtest/gtest.h>

#include "trainer/lesson_names.h"
#include "trainer/trainer_pair.h"

namespace vokra {
namespace {

TEST(TrainerNames, LettersAndFileNames) {
  const struct {
    int language;
    char letter;
  } cases[] = {{0, '\0'}, {1, '\0'}, {2, 'A'}, {3, 'N'}, {4, 'R'}, {5, 'I'},
               {6, 'F'},  {7, 'S'},  {8, 'K'}, {9, '\0'}, {14, '\0'}, {-1, '\0'}};
  for (const auto& c : cases) EXPECT_EQ(TrainerLetter(c.language), c.letter) << c.language;
  EXPECT_EQ(LessonFileName(1, 'A'), "TRANSL01.TVA");
  EXPECT_EQ(LessonFileName(99, 'K'), "TRANSL99.TVK");
  EXPECT_EQ(PatternFileName('A'), "SA.TVA");
  EXPECT_EQ(PatternFileName('N'), "SD.TVN");
  EXPECT_EQ(PatternFileName('R'), "SR.TVR");
}

TEST(TrainerPair, PronunciationBytesAreRewrittenForTheTrainersFont) {
  EXPECT_EQ(TrainerPronunciation("[\xA2\xB2\xB6\xB5\xF7\x95x]"), "[0ae\xE8\xF7\xF0x]");
  EXPECT_EQ(TrainerPronunciation(""), "");
}

TEST(TrainerPair, PreparedByLanguage) {
  const struct {
    int language;
    const char* foreign;
    const char* czech;
    const char* grammar;
    const char* pronunciation;
    const char* wantForeign;
    const char* wantCzech;
  } cases[] = {
      // English: the rewritten pronunciation follows the word.
      {2, "  dog ", " pes  ", "", " [d\xA2g] ", "dog [d0g]", "pes"},
      {2, "cat", "ko\xE8ka", "", "[k\xB2t\x95]", "cat [kaet]", "ko\xE9ka"},
      {2, "cat", "kocka", "", "   ", "cat", "kocka"},
      {2, "", "pes", "", "[x]", "", "pes"},
      // German: the article from the grammar text, "e" before "r" before "s".
      {3, "Frau", "zena", "er", "", "die Frau", "zena"},
      {3, "Hund", "pes", "r", "[x]", "der Hund", "pes"},
      {3, "Kind", "dite", "s", "", "das Kind", "dite"},
      {3, "gut", "dobry", "adj", "", "gut", "dobry"},
      {3, " ", "pes", "e", "", "", "pes"},  // no article without a word
      // Russian: the foreign word through the Cyrillic tables, the Czech word never.
      {4, "\xE0", "\xE0", "", "", "a", "\xE4"},
      // Other languages keep the word as it is.
      {5, "cane", "pes", "", "[kane]", "cane", "pes"},
  };
  for (const auto& c : cases) {
    const TrainerPair pair = PrepareTrainerPair({c.foreign, c.czech, c.grammar, c.pronunciation}, c.language);
    EXPECT_EQ(pair.foreign, c.wantForeign) << c.language << " " << c.foreign;
    EXPECT_EQ(pair.czech, c.wantCzech) << c.language << " " << c.czech;
  }
}

TEST(TrainerPair, PronunciationLeftOutWhenNotKept) {
  EXPECT_EQ(WithoutPronunciation("dog [d0g]"), "dog");
  EXPECT_EQ(WithoutPronunciation("dog"), "dog");
  EXPECT_EQ(WithoutPronunciation("[d0g]"), "");
}

}  // namespace
}  // namespace vokra
