#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "dictionary/forms/text_pointer.h"
#include "dictionary/forms/word_form_table.h"
#include "irregular_forms.h"
#include "storage/db_table.h"
#include "support/fixtures.h"
#include "text/codepage.h"
#include "text/text_helpers.h"
#include "word_form_sources.h"
#include "word_form_writer.h"

namespace vokra::make {
namespace {

std::string Cp(const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); }

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A few pairs of a set, a tiny English and Czech Hunspell dictionary and a
// few irregular forms.
struct SmallSources {
  explicit SmallSources(const test::ScratchDir& dir) {
    WriteText(dir / "en.aff", "SET UTF-8\nSFX S Y 2\nSFX S 0 s [^y]\nSFX S y ies y\n");
    WriteText(dir / "en.dic", "4\ndog/S\ncat/S\nleave/S\nberry/S\n");
    WriteText(dir / "cs.aff", "SET UTF-8\nSFX Z Y 3\nSFX Z a y a\nSFX Z a ami a\nSFX Z a ou a\n");
    WriteText(dir / "cs.dic", "3\nžena/Z\nkočka/Z\nPraha/Z\n");
    dictionaries = {{(dir / "en.aff").string(), (dir / "en.dic").string(), FormLanguage::kEnglish},
                    {(dir / "cs.aff").string(), (dir / "cs.dic").string(), FormLanguage::kCzech}};
    irregular = ParseIrregularForms(
        "# comment\nwent\tgo\tEN\nleaves\tleaf\tEN\nmice\tmouse\tEN\npsa\tpes\tCZ\n");
  }
  std::vector<WordPair> pairs = {
      {"dog", "pes", "N", ""},       {"go", "jít", "V", ""},
      {"woman", "žena", "N", ""},    {"women", "ženy", "P", ""},
      {"leaf", "list", "N", ""},     {"leave (go away)", "odejít", "V", ""},
      {"berry", "bobule", "N", ""},  {"Prague", "Praha", "N", ""},
  };
  std::vector<HunspellDictionary> dictionaries;
  std::vector<IrregularForm> irregular;
};

std::vector<WordFormEntry> Collect(const SmallSources& sources, WordFormStats* stats = nullptr) {
  WordFormCollector collector(sources.pairs);
  std::string error;
  EXPECT_TRUE(CollectWordForms(sources.irregular, sources.dictionaries, &collector, nullptr, &error))
      << error;
  if (stats) *stats = collector.stats();
  return collector.Entries();
}

// Looks a form up through the program's word-form reader; "-" when missing.
std::string BaseOf(WordFormTable& table, const std::string& utf8Form) {
  std::string text, gender;
  if (table.LookupWordForm(Cp(utf8Form), kWordFormBase, &text, &gender) != 1) return "-";
  return ToUtf8(text, CodePage::Cp1250);
}

TEST(WordFormFiles, WrittenTableGivesTheBasesThroughTheReader) {
  test::ScratchDir dir;
  SmallSources sources(dir);
  WordFormStats stats;
  const std::vector<WordFormEntry> entries = Collect(sources, &stats);
  WordFormWriteResult written = WriteWordFormTable(dir.path().string(), "EN", entries, nullptr);
  ASSERT_EQ(written.error, "");
  EXPECT_FALSE(written.pointerLayout);
  EXPECT_EQ(written.rows, static_cast<long>(entries.size()));
  EXPECT_EQ(VerifyWordFormTable(dir.path().string(), "EN", entries), "");

  DbContext context;
  context.init();
  WordFormTable table;
  table.SetFolder(dir.path());
  ASSERT_TRUE(table.LoadWordForms(context, 2));  // English: COR4EN
  ASSERT_TRUE(table.TableLoaded());
  const std::pair<const char*, const char*> cases[] = {
      {"dogs", "dog*"},            // an English suffix rule
      {"went", "go*"},             // an irregular English form
      {"psa", "pes*"},             // a Czech suppletive form
      {"ženami", "žena*"},         // a Czech suffix rule with stripping
      {"ženou", "žena*"},
      {"leaves", "leaf*/leave*"},  // two bases, the irregular one first
      {"berries", "berry*"},
      {"Prahou", "Praha*"},        // capitals as the headword has them
      {"ženy", "-"},               // a headword itself
      {"dog", "-"},
      {"cats", "-"},               // its base is no headword
      {"kočkami", "-"},
      {"mice", "-"},
      {"dogs ", "dog*"},           // the reader trims the typed form
      {"dogsx", "-"},
      {"do", "-"},                 // a prefix of a form is not the form
  };
  for (const auto& [form, base] : cases) EXPECT_EQ(BaseOf(table, form), base) << form;
  EXPECT_GE(stats.formIsHeadword, 2);
  EXPECT_GE(stats.baseNotHeadword, 3);
}

TEST(WordFormFiles, SecondIndexWalksTheFormsOfABase) {
  test::ScratchDir dir;
  SmallSources sources(dir);
  const std::vector<WordFormEntry> entries = Collect(sources);
  ASSERT_EQ(WriteWordFormTable(dir.path().string(), "EN", entries, nullptr).error, "");

  DbContext context;
  context.init();
  DbTable table;
  DbIndex index;
  ASSERT_EQ(table.open(context, (dir / "COR4EN.DBF").string()), 0);
  ASSERT_EQ(index.open(table, (dir / "COR4EN2.CDX").string()), 0);
  table.tagSelect(DbTag::first(table));
  ASSERT_EQ(table.seek(Cp("žena*")), kSeekFound);
  DbField orig(table, "ORIG"), transl(table, "TRANSL");
  std::set<std::string> forms;
  for (; !table.eof() && std::string(transl.str()).rfind(Cp("žena*"), 0) == 0; table.skip(1))
    forms.insert(ToUtf8(TrimRight(orig.str()), CodePage::Cp1250));
  EXPECT_EQ(forms, (std::set<std::string>{"ženami", "ženou"}));
  table.close();
}

TEST(WordFormFiles, TextsLongerThanTheColumnGoToTheDataFile) {
  test::ScratchDir dir;
  const std::string longText = std::string(kMaxTextWidth, 'x') + "*/y*";
  const std::vector<WordFormEntry> entries = {
      {"alpha", "a*"}, {"beta", longText}, {"gamma", "a*"}, {std::string(kMaxFormWidth + 1, 'z'), "z*"}};
  WordFormWriteResult written = WriteWordFormTable(dir.path().string(), "EN", entries, nullptr);
  ASSERT_EQ(written.error, "");
  EXPECT_TRUE(written.pointerLayout);
  EXPECT_EQ(written.rows, 3);
  EXPECT_EQ(written.longFormsLeftOut, 1);
  EXPECT_EQ(VerifyWordFormTable(dir.path().string(), "EN", entries), "");
  EXPECT_FALSE(std::filesystem::exists(dir / "COR4EN2.CDX"));

  // The same text is stored once; byte 0 and the last byte are never texts.
  std::ifstream in(dir / "COR4EN.DAT", std::ios::binary);
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(data, "\na*\n" + longText + "\n");

  DbContext context;
  context.init();
  WordFormTable table;
  table.SetFolder(dir.path());
  ASSERT_TRUE(table.LoadWordForms(context, 2));
  std::string text, gender;
  EXPECT_EQ(table.LookupWordForm("beta", kWordFormBase, &text, &gender), 1);
  EXPECT_EQ(text, longText);
  EXPECT_EQ(table.LookupWordForm("gamma", kWordFormBase, &text, &gender), 1);
  EXPECT_EQ(text, "a*");
}

TEST(WordFormFiles, VerificationNoticesAWrongText) {
  test::ScratchDir dir;
  const std::vector<WordFormEntry> entries = {{"alpha", "a*"}, {"beta", "b*"}};
  ASSERT_EQ(WriteWordFormTable(dir.path().string(), "EN", entries, nullptr).error, "");
  // The reader's answer differs from what should have been written.
  const std::vector<WordFormEntry> other = {{"alpha", "a*"}, {"beta", "x*"}};
  EXPECT_NE(VerifyWordFormTable(dir.path().string(), "EN", other).find("beta"), std::string::npos);
  // A text changed behind the index's back.
  {
    DbContext context;
    context.init();
    DbTable table;
    ASSERT_EQ(table.open(context, (dir / "COR4EN.DBF").string()), 0);
    table.go(2);
    DbField(table, "TRANSL").assign("c*");
    table.flush();
    table.close();
  }
  const std::string fault = VerifyWordFormTable(dir.path().string(), "EN", entries);
  EXPECT_NE(fault.find("COR4EN2.CDX"), std::string::npos) << fault;
}

TEST(IrregularForms, ParsesFormsAndCountsBadLines) {
  long bad = 0;
  const auto forms = ParseIrregularForms(
      "# FORM\tBASE\tLANGUAGE\n\nwent\tgo\tEN\r\nlidé\tčlověk\tCZ\nbroken line\n"
      "a\tb\tFR\n\tb\tEN\nx\ty\tEN\textra\n",
      &bad);
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_EQ(forms[0].form, "went");
  EXPECT_EQ(forms[0].base, "go");
  EXPECT_EQ(forms[1].base, "člověk");
  EXPECT_EQ(forms[1].language, "CZ");
  EXPECT_EQ(bad, 4);
}

TEST(IrregularForms, ShippedTableParsesWhole) {
  std::vector<IrregularForm> forms;
  std::string error;
  long bad = 0;
  ASSERT_TRUE(LoadIrregularForms(test::SourcePath("data/make/irregular-forms.txt").string(), &forms,
                                 &error, &bad));
  EXPECT_EQ(bad, 0);
  EXPECT_GT(forms.size(), 300u);
}

}  // namespace
}  // namespace vokra::make
