#include "dictionary/forms/pronunciation_line_builder.h"

#include <gtest/gtest.h>

#include "dictionary/forms/cor_grm.h"
#include "support/fixtures.h"
#include "text/language.h"
#include "word_form_fixtures.h"

namespace vokra {
namespace {

class PronunciationLineTest : public ::testing::Test {
 protected:
  ~PronunciationLineTest() override { SetLanguageNumber(0); }

  // English: the grammar table with pointers into the pronunciation file.
  void OpenEnglishTable() {
    test::PointerFile pron;
    test::MakeTable(dir / "GRAMEN.DBF", dir / "GRAMEN.CDX", "ORIG C 20,GRAM C 5,SOUND C 8",
                    {{"apple", pron.Add("[\xB2pl]"), "a.wav"},
                     {"house", pron.Add(" [haus; hauz] "), ""},
                     {"well", pron.Add("wel"), ""},
                     {"known", pron.Add("n\xB6\xA6n"), ""},
                     {"broken", "\x7F\x7F\x7F\x7F\x7F", ""}});
    pron.Write(dir / "PRONEN.DAT");
    ASSERT_TRUE(grammar.OpenGrammar(context, (dir / "GRAMEN.DBF").string(), (dir / "GRAMEN.CDX").string()));
    builder.SetFiles({dir / "PRONEN.DAT", dir / "ENCZ.GRM"});
    SetLanguageNumber(2);
  }

  // German: the text list with offsets into the grammar text file.
  void LoadGermanText() {
    test::WriteFile(dir / "DECZ.GRM", "\x01Haus [haus] s\x01See [ze:] r\x01");
    test::WriteFile(dir / "GRAMDE.DE", "Haus\\1\nSee\\15\nleer\\\n");
    ASSERT_TRUE(grammar.LoadGrammarText((dir / "GRAMDE.DE").string()));
    builder.SetFiles({dir / "PRONDE.DAT", dir / "DECZ.GRM"});
    SetLanguageNumber(3);
  }

  std::string Line(const std::string& phrase, const std::string& gender = "") {
    std::string line = "stale";
    found = true;
    rc = builder.PronunciationLine(phrase, gender, &line, &found);
    return line;
  }

  test::ScratchDir dir;
  DbContext context;
  CCorGrm grammar;
  PronunciationLineBuilder builder{grammar};
  int rc = -1;
  bool found = false;
};

TEST_F(PronunciationLineTest, AFileCutShortIsNamedAndGivesNoLine) {
  OpenEnglishTable();
  EXPECT_FALSE(Line("apple").empty());
  EXPECT_EQ(builder.DamagedFile(), "");
  std::filesystem::resize_file(dir / "PRONEN.DAT", 3);
  builder.SetFiles({dir / "PRONEN.DAT", dir / "ENCZ.GRM"});
  EXPECT_EQ(Line("house"), "");
  EXPECT_EQ(builder.DamagedFile(), (dir / "PRONEN.DAT").string());
  LoadGermanText();
  EXPECT_EQ(builder.DamagedFile(), "") << "new files, nothing known against them";
  std::filesystem::resize_file(dir / "DECZ.GRM", 5);
  EXPECT_EQ(Line("See"), "");
  EXPECT_EQ(builder.DamagedFile(), (dir / "DECZ.GRM").string());
}

TEST_F(PronunciationLineTest, EnglishLines) {
  OpenEnglishTable();
  struct Case {
    std::string phrase, line;
  } cases[] = {
      {"apple", " [\xB2pl]"},
      {"house, apple!", " [haus \xB2pl]"},        // punctuation splits; ";" cuts the text
      {"House", " [haus]"},                        // retried with the first letters lowered
      {"the apple", " [\xF7i: \xB2pl]"},          // article before a vowel
      {"The Apple", " [\xF7i: \xB2pl]"},
      {"the house", " [\xF7\xB6 haus]"},          // article before a consonant
      {"the", ""},                                 // no word follows: nothing known
      {"well-known", " [wel n\xB6\xA6n]"},         // looked up as two words
      {"house xyz", " [haus XYZ]"},                // unknown words are shown upper-cased
      {"xyz abc", ""},                             // nothing known at all
      {"broken", ""},                              // a pointer outside the file gives no text
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Line(c.phrase), c.line) << c.phrase;
    EXPECT_EQ(rc, 1) << c.phrase;
  }
  Line("apple");
  EXPECT_TRUE(found);  // "apple" carries a label
  Line("house");
  EXPECT_FALSE(found);
}

TEST_F(PronunciationLineTest, GermanLines) {
  LoadGermanText();
  EXPECT_EQ(Line("Haus", "s"), " das Haus (haus)");
  EXPECT_EQ(Line("See am Meer", "r"), " der See (ze:)");  // only the first word counts
  EXPECT_EQ(Line("See", "e"), " die See (ze:)");         // the gender is part of the cached key
  EXPECT_EQ(Line("See", "x"), " See (ze:)");
  EXPECT_EQ(Line("leer", "r"), "");                      // no pronunciation: empty line
  EXPECT_EQ(Line("Auto", "s"), "");
  EXPECT_EQ(rc, 1);
  EXPECT_EQ(Line("Haus-Tür", "s"), "");  // German words are not split at hyphens
}

TEST_F(PronunciationLineTest, NoSourceAndCache) {
  SetLanguageNumber(2);
  EXPECT_EQ(Line("apple"), "");
  EXPECT_EQ(rc, 0);

  OpenEnglishTable();
  EXPECT_EQ(Line("apple"), " [\xB2pl]");
  // The cached line survives until the sources change.
  grammar.CloseGrammar();
  EXPECT_EQ(Line("apple"), " [\xB2pl]");
  builder.ClearCache();
  EXPECT_EQ(Line("apple"), "");
  EXPECT_EQ(rc, 0);
}

}  // namespace
}  // namespace vokra
