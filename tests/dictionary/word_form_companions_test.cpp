// The word forms, grammar word list and pronunciation line as the dictionary
// engine loads them beside a set: names derived from the set's language,
// files in the program and data folders, direction of the grammar file.
#include "dictionary/forms/word_form_companions.h"

#include <gtest/gtest.h>

#include "dict_test_set.h"
#include "dictionary/set/dict_engine.h"
#include "platform/folders.h"
#include "support/fixtures.h"
#include "text/language.h"
#include "word_form_fixtures.h"

namespace vokra {
namespace {

class WordFormCompanionsTest : public ::testing::Test {
 protected:
  WordFormCompanionsTest() : env_(program_.path()) { SetProgramFolder(program_.path()); }
  ~WordFormCompanionsTest() override {
    SetProgramFolder({});
    SetLanguageNumber(0);
  }

  test::ScratchDir program_;  // word forms and grammar list
  test::ScratchDir data_;     // the set, its pronunciation and grammar text files
  test::EngineEnvironment env_;
};

TEST_F(WordFormCompanionsTest, OpenSetLoadsWordFormsGrammarAndPronunciations) {
  const std::string set = test::CreateSet(data_.path());
  test::WriteFile(program_ / "COR.EN", "went\\\\go<v>\nchildren\\\\child*\n\x9E" "enami\\\\\x9E" "ena\n");
  test::WriteFile(program_ / "GRAMEN.EN", "house\\1\ngo\\14\n");
  test::WriteFile(data_ / "ENCZ.GRM", "\x01house [haus]\x01go [g\xB6\xA6]\x01");
  test::WriteFile(data_ / "CZEN.GRM", "\x01house [HOUSE]\x01");

  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", set, 0, ' '));
  std::string form, line;
  EXPECT_TRUE(engine.Companions().BaseForm("went", &form));
  EXPECT_EQ(form, "go");
  EXPECT_TRUE(engine.Companions().BaseForm("children", &form));
  EXPECT_EQ(form, "child*");
  EXPECT_FALSE(engine.Companions().BaseForm("walked", &form));
  // A form typed with a capital, held in lower case ("Ženami").
  EXPECT_TRUE(engine.Companions().BaseForm("\x8E" "enami", &form));
  EXPECT_EQ(form, "\x9E" "ena");
  EXPECT_TRUE(engine.Companions().BaseForm("Went", &form));
  EXPECT_EQ(form, "go");
  EXPECT_TRUE(engine.Companions().PronunciationLine("go house", "", &line));
  EXPECT_EQ(line, " [g\xB6\xA6 haus]");

  // The other direction reads the grammar text file with the swapped name.
  ASSERT_TRUE(engine.OpenSet("EN", set, 1, ' '));
  EXPECT_TRUE(engine.Companions().PronunciationLine("house", "", &line));
  EXPECT_EQ(line, " [HOUSE]");

  engine.CloseSet();
  EXPECT_FALSE(engine.Companions().BaseForm("went", &form));
}

TEST_F(WordFormCompanionsTest, WithoutGrammarDataNoLineIsBuilt) {
  const std::string set = test::CreateSet(data_.path());
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", set, 0, ' '));
  std::string line = "stale";
  EXPECT_FALSE(engine.Companions().PronunciationLine("house", "", &line));
  std::string form;
  EXPECT_FALSE(engine.Companions().BaseForm("went", &form));
}

TEST(PronunciationFilesTest, NamesFollowLanguageAndDirection) {
  const std::filesystem::path folder = "/data";
  PronunciationFiles en0 = PronunciationFilesFor(2, 0, folder);
  EXPECT_EQ(en0.pronunciationFile, folder / "PRONEN.DAT");
  EXPECT_EQ(en0.grammarTextFile, folder / "ENCZ.GRM");
  PronunciationFiles de1 = PronunciationFilesFor(3, 1, folder);
  EXPECT_EQ(de1.pronunciationFile, folder / "PRONDE.DAT");
  EXPECT_EQ(de1.grammarTextFile, folder / "CZDE.GRM");
}

}  // namespace
}  // namespace vokra
