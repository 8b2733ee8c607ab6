#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "german_forms.h"
#include "support/fixtures.h"
#include "text/codepage.h"
#include "word_form_collector.h"
#include "word_form_sources.h"

namespace vokra::make {
namespace {

TEST(GermanForms, BaseGuessesOfUmlautPluralsAndComparisons) {
  struct Case {
    const char* word;
    const char* flags;
    const char* expected;  // among the guesses; "" when none is wanted
  };
  for (const Case& c : {Case{"Häuser", "hij", "Haus"}, Case{"Wörter", "Nmij", "Wort"},
                        Case{"Kinder", "hij", "Kind"}, Case{"Bäume", "N", "Baum"},
                        Case{"Hunde", "N", "Hund"}, Case{"Väter", "NMm", "Vater"},
                        Case{"Äpfel", "NMm", "Apfel"}, Case{"älter", "A", "alt"},
                        Case{"kürzeste", "A", "kurz"}, Case{"jüngst", "", "jung"}}) {
    const auto guesses = GermanBaseGuesses(c.word, c.flags);
    EXPECT_NE(std::find(guesses.begin(), guesses.end(), c.expected), guesses.end()) << c.word;
  }
  // A noun with a genitive -s is a singular (Schläger is no plural of Schlag);
  // a small word without an umlaut is no comparison.
  EXPECT_TRUE(GermanBaseGuesses("Schläger", "NSm").empty());
  EXPECT_TRUE(GermanBaseGuesses("kleiner", "A").empty());
}

TEST(GermanForms, PrefixedVerbsTakeTheFormsOfTheirStrongVerb) {
  const std::vector<IrregularForm> strong = {{"stand", "stehen", "DE"},   {"gestanden", "stehen", "DE"},
                                             {"gab", "geben", "DE"},      {"gegeben", "geben", "DE"},
                                             {"gibt", "geben", "DE"},     {"went", "go", "EN"}};
  const auto forms = PrefixedVerbForms(strong, {"verstehen", "aufstehen", "vergeben", "geben", "ge",
                                                "spazierstehen", "undergo"});
  auto has = [&](const char* form, const char* base) {
    return std::any_of(forms.begin(), forms.end(),
                       [&](const IrregularForm& f) { return f.form == form && f.base == base; });
  };
  EXPECT_TRUE(has("verstand", "verstehen"));
  EXPECT_TRUE(has("verstanden", "verstehen"));  // no ge- after an inseparable prefix
  EXPECT_TRUE(has("aufgestanden", "aufstehen"));
  EXPECT_FALSE(has("aufstand", "aufstehen"));   // the past is "stand auf"
  EXPECT_TRUE(has("vergibt", "vergeben"));
  EXPECT_EQ(forms.size(), 6u);  // nothing for geben itself, unknown prefixes or English verbs
}

// German in the collector: the index tells trank from Trank, a dictionary
// word that is a listed form leads its own forms to that form's headword,
// and the caller's guesses find the headword of an umlaut plural.
TEST(GermanForms, CollectorKeepsCapitalsAndFollowsListedAndGuessedBases) {
  test::ScratchDir dir;
  std::ofstream(dir / "de.aff", std::ios::binary) << "SET UTF-8\nSFX N Y 1\nSFX N 0 n .\nSFX Z Y 1\nSFX Z 0 en .\n";
  std::ofstream(dir / "de.dic", std::ios::binary) << "3\ntrank/Z\nHäuser/N\nTrank\n";
  const std::vector<WordPair> pairs = {{"trinken", "pít", "V", ""}, {"Trank", "nápoj", "N", "r"},
                                       {"Haus", "dům", "N", "s"}};
  for (bool capitalsMatter : {true, false}) {
    WordFormCollector collector(pairs, capitalsMatter);
    std::string error;
    HunspellDictionary german{(dir / "de.aff").string(), (dir / "de.dic").string(),
                              FormLanguage::kEnglish, GermanBaseGuesses};
    ASSERT_TRUE(CollectWordForms({{"trank", "trinken", "DE"}}, {german}, &collector, nullptr, &error))
        << error;
    std::map<std::string, std::string> table;
    for (const WordFormEntry& e : collector.Entries())
      table[ToUtf8(e.form, CodePage::Cp1250)] = ToUtf8(e.text, CodePage::Cp1250);
    SCOPED_TRACE(capitalsMatter);
    if (capitalsMatter) {
      EXPECT_EQ(table["trank"], "trinken*");
      EXPECT_EQ(table["tranken"], "trinken*");
    } else {  // as in English: trank is taken for the headword Trank
      EXPECT_EQ(table.count("trank"), 0u);
      EXPECT_EQ(table["tranken"], "Trank*");
    }
    EXPECT_EQ(table["Häuser"], "Haus*");
    EXPECT_EQ(table["Häusern"], "Haus*");
  }
}

}  // namespace
}  // namespace vokra::make
