#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "german_set.h"
#include "pivot_pairs.h"
#include "trans_de_en.h"
#include "wordnet_senses.h"

namespace vokra::make {
namespace {

const GermanSense* SenseOf(const TransEntries& entries, const std::string& german) {
  for (const GermanSense& s : entries.senses)
    if (s.german == german) return &s;
  return nullptr;
}

bool HasForm(const TransEntries& entries, const std::string& form, const std::string& base) {
  return std::any_of(entries.forms.begin(), entries.forms.end(),
                     [&](const GermanForm& f) { return f.form == form && f.base == base; });
}

TEST(TransDeEn, HeadwordsTypesFormsAndPhrases) {
  const TransEntries entries = ParseTransText(
      "# Version :: devel\n"
      "Haus {n} | Häuser {pl} | Reihenhaus {n} | ein Haus bauen :: house | houses | terraced house | to build a house\n"
      "gehen {vi} | gehend | gegangen | ich/er/sie ging :: to go {went; gone} | going | gone | I/he/she went\n"
      "groß; schwer {adj} | größer; schwerer | am größten; am schwersten :: big | bigger | biggest\n"
      "Aal {m} (auf der Speisekarte) [cook.] :: Eel (on a menu)\n"
      "no separator here\n"
      "Kind {n} | Kinder {pl} :: child\n"
      "kaputt \xff {adj} :: broken\n"
      "etw. angehen {vt} | angehend | ging an | Gehen wir es an! :: to tackle sth. | tackling | tackled | Let's tackle it!\n"
      "Bücher {pl} :: books\n"
      "Buch {n} | Bücher {pl} :: book | books\n");
  EXPECT_EQ(entries.lines, 10);
  EXPECT_EQ(entries.badLines, 3);  // no " :: ", parts that do not pair up, broken UTF-8

  struct Case {
    const char* german;
    const char* type;
    const char* gender;
    std::vector<std::string> english;
  };
  for (const Case& c : {Case{"Haus", "N", "s", {"house"}}, Case{"gehen", "V", "", {"go"}},
                        Case{"groß", "A", "", {"big"}}, Case{"schwer", "A", "", {"big"}},
                        Case{"Aal", "N", "r", {"Eel"}}}) {
    const GermanSense* s = SenseOf(entries, c.german);
    ASSERT_NE(s, nullptr) << c.german;
    EXPECT_EQ(s->type, c.type) << c.german;
    EXPECT_EQ(s->gender, c.gender) << c.german;
    EXPECT_EQ(s->english, c.english) << c.german;
  }
  EXPECT_TRUE(HasForm(entries, "Häuser", "Haus"));
  EXPECT_FALSE(HasForm(entries, "Reihenhaus", "Haus"));  // a noun of its own, not a form
  EXPECT_TRUE(HasForm(entries, "ging", "gehen"));
  EXPECT_TRUE(HasForm(entries, "gegangen", "gehen"));
  EXPECT_TRUE(HasForm(entries, "größer", "groß"));
  EXPECT_TRUE(HasForm(entries, "schwersten", "schwer"));
  // A verb's table gives forms and no phrases ("ging an"); the example after it is one.
  EXPECT_TRUE(HasForm(entries, "angehend", "angehen"));
  EXPECT_EQ(SenseOf(entries, "angehen")->english, std::vector<std::string>{"tackle"});
  ASSERT_EQ(entries.phrases.size(), 2u);
  EXPECT_EQ(entries.phrases[0].german, "ein Haus bauen");
  EXPECT_EQ(entries.phrases[1].german, "Gehen wir es an!");
  // A plural listed as a noun's form is no headword of its own.
  EXPECT_EQ(SenseOf(entries, "Bücher"), nullptr);
  EXPECT_TRUE(HasForm(entries, "Bücher", "Buch"));
}

TEST(TransDeEn, AbbreviationsPluralListsAndTablesOfSeveralVerbs) {
  const TransEntries entries = ParseTransText(
      "Zimmer {n} /Zi./ | Zimmer {pl} :: room /rm/ | rooms\n"
      "Wort {n} | Worte {pl}; Wörter {pl} :: word | words\n"
      "sich trennen {vr}; auseinandergehen {vi} | sich trennend; auseinandergehend | "
      "trennte sich; ging auseinander, gingen auseinander | sich von jdm. trennen | Wir gingen auseinander. :: "
      "to part | parting | parted | to part from sb. | We parted.\n");
  const GermanSense* zimmer = SenseOf(entries, "Zimmer");
  ASSERT_NE(zimmer, nullptr);
  EXPECT_EQ(zimmer->english, std::vector<std::string>{"room"});
  EXPECT_TRUE(HasForm(entries, "Worte", "Wort"));
  EXPECT_TRUE(HasForm(entries, "Wörter", "Wort"));
  // Table parts that do not pair up with the headwords are still no phrases;
  // the phrase and the sentence after them are.
  std::vector<std::string> phrases;
  for (const GermanPhrase& p : entries.phrases) phrases.push_back(p.german);
  EXPECT_EQ(phrases, (std::vector<std::string>{"sich von jdm. trennen", "Wir gingen auseinander."}));
}

// German words reach Czech ones through English; only pairs with evidence
// stay, best first.
TEST(PivotPairs, EvidenceDecidesAndScoreOrders) {
  const std::vector<GermanSense> senses = {
      {"Haus", "N", "s", {"house", "home"}, 0},
      {"Haus", "N", "s", {"dynasty"}, 1},
      {"Kater", "N", "r", {"tomcat"}, 2},
      {"gehen", "V", "", {"go"}, 3},
  };
  const std::vector<WordPair> englishCzech = {
      {"house", "dům", "N", ""},     {"house", "sněmovna", "N", ""}, {"home", "domov", "N", ""},
      {"home", "dům", "N", ""},      {"dynasty", "dynastie", "N", ""}, {"dynasty", "rod", "N", ""},
      {"tomcat", "kocour", "N", ""}, {"go", "pokus", "N", ""},       {"go", "jít", "V", ""},
  };
  const std::vector<double> strengths;
  PivotInput input;
  input.senses = &senses;
  input.englishCzech = &englishCzech;
  input.strengths = &strengths;
  input.senseCount = [](const std::string& word) { return word == "tomcat" ? 1 : 5; };
  PivotStats stats;
  const std::vector<PivotPair> pairs = PivotGermanCzech(input, &stats);

  std::vector<std::string> haus;
  for (const PivotPair& p : pairs)
    if (p.pair.english == "Haus") haus.push_back(p.pair.czech);
  ASSERT_FALSE(haus.empty());
  EXPECT_EQ(haus[0], "dům");  // through house and home
  const auto kocour = std::find_if(pairs.begin(), pairs.end(),
                                   [](const PivotPair& p) { return p.pair.czech == "kocour"; });
  ASSERT_NE(kocour, pairs.end());
  EXPECT_TRUE(kocour->unambiguous);
  EXPECT_EQ(kocour->pair.label, "r");
  // gehen -> go -> jít/pokus: the noun clashes with the verb and comes second.
  std::vector<std::string> gehen;
  for (const PivotPair& p : pairs)
    if (p.pair.english == "gehen") gehen.push_back(p.pair.czech);
  ASSERT_FALSE(gehen.empty());
  EXPECT_EQ(gehen[0], "jít");
  for (const PivotPair& p : pairs)
    EXPECT_TRUE(p.pivots.size() > 1 || p.confirmed || p.unambiguous) << EvidenceLine(p);
  EXPECT_EQ(stats.kept, static_cast<long>(pairs.size()));
  EXPECT_EQ(stats.candidates, stats.kept + stats.noEvidence + stats.belowThreshold);

  // A threshold above every score keeps nothing.
  input.threshold = 1e9;
  EXPECT_TRUE(PivotGermanCzech(input, nullptr).empty());
}

// A German verb's plain Czech verb takes the evidence of its prefixed one:
// schreiben -> write -> zapsat, napsat, psát gives psát first.
TEST(PivotPairs, PlainCzechVerbBeforeItsPrefixedOnes) {
  const std::vector<GermanSense> senses = {{"schreiben", "V", "", {"write", "pen"}, 0},
                                           {"Stift", "N", "r", {"pen"}, 1}};
  const std::vector<WordPair> englishCzech = {{"write", "zapsat", "V", ""}, {"write", "napsat", "V", ""},
                                              {"write", "psát", "V", ""},   {"pen", "napsat", "V", ""},
                                              {"pen", "pero", "N", ""}};
  const std::vector<double> strengths;
  PivotInput input;
  input.senses = &senses;
  input.englishCzech = &englishCzech;
  input.strengths = &strengths;
  input.senseCount = [](const std::string&) { return 3; };
  std::vector<std::string> schreiben;
  for (const PivotPair& p : PivotGermanCzech(input, nullptr))
    if (p.pair.english == "schreiben") schreiben.push_back(p.pair.czech + (p.aspectOf.empty() ? "" : "<" + p.aspectOf));
  ASSERT_FALSE(schreiben.empty());
  EXPECT_EQ(schreiben[0], "psát<napsat");

  for (const auto& [verb, plain] : std::vector<std::pair<std::string, std::string>>{
           {"napsat", "psat"}, {"uvařit", "vařit"}, {"přečíst", "čist"}, {"psát", ""}, {"pes", ""},
           {"zapsat si", ""}}) {
    const auto stems = CzechVerbWithoutPrefix(verb);
    EXPECT_EQ(std::find(stems.begin(), stems.end(), plain) != stems.end(), !plain.empty()) << verb;
  }
}

TEST(WordNetSensesTest, CountsSensesOverPartsOfSpeech) {
  WordNetSenses senses;
  EXPECT_EQ(senses.Parse("  1 licence text\nhouse n 12 6 @ ~ 12 7 0001\nice_cream n 1 1 @ 1 0 0002\n"
                         "broken\n"),
            2);
  senses.Parse("house v 2 1 @ 2 0 0003 0004\n");
  EXPECT_EQ(senses.Of("house"), 14);
  EXPECT_EQ(senses.Of("Ice Cream"), 1);
  EXPECT_EQ(senses.Of("cat"), 0);
}

TEST(GermanSet, MissingSourceSkipsTheSet) {
  GermanSources german;
  german.germanEnglish.path = "/nonexistent/de-en";
  const auto out = std::filesystem::temp_directory_path() / "vokra-german-skip";
  std::filesystem::create_directories(out);
  ProgressBar progress(ProgressBar::Style::kLog, 1);
  GermanSetResult result;
  std::string error;
  EXPECT_TRUE(MakeGermanSet(out, Sources{}, german, {}, {}, progress, &result, &error));
  EXPECT_TRUE(result.skipped);
  EXPECT_TRUE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(out / "DECZ.DBF"));
  std::filesystem::remove_all(out);
}

}  // namespace
}  // namespace vokra::make
