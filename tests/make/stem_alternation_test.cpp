#include "stem_alternation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "text/codepage.h"
#include "word_form_collector.h"

namespace vokra::make {
namespace {

std::string Cp(const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); }

TEST(StemAlternation, CandidatesHoldTheChangedStems) {
  const struct {
    const char* noun;
    std::vector<const char*> forms;
  } cases[] = {
      {"kůň", {"koně", "koni", "koněm", "koních", "koňmi"}},
      {"vůz", {"vozu", "vozem", "vozy"}},
      {"bůh", {"boha", "bohem", "bohové"}},
      {"vítr", {"větru"}},
      {"kámen", {"kamene", "kamenem"}},
      {"práce", {"pracím", "pracích", "pracemi"}},
      {"kráva", {"krav"}},
      {"pes", {"psa", "psovi", "psem", "psi"}},
      {"den", {"dne", "dnem", "dny"}},
      {"domek", {"domku", "domky"}},
      {"píseň", {"písně", "písni", "písní"}},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> candidates = StemAlternationCandidates(Cp(c.noun));
    for (const char* form : c.forms)
      EXPECT_TRUE(std::binary_search(candidates.begin(), candidates.end(), Cp(form)))
          << c.noun << " " << form;
    EXPECT_FALSE(std::binary_search(candidates.begin(), candidates.end(), Cp(c.noun))) << c.noun;
  }
  EXPECT_TRUE(StemAlternationCandidates(Cp("ne")).empty());
  EXPECT_TRUE(StemAlternationCandidates(Cp("dům u cesty")).empty());
}

// The spelling dictionary lists "koně" as a word of its own: it leads to
// "kůň". "kola" comes from "kolo", so it never leads to "kůl"; "vole" is
// not a noun's headword here ("volit" is a verb).
TEST(StemAlternation, CollectorKeepsOnlyOwnWordsOfTheSpellingDictionary) {
  const std::vector<WordPair> pairs = {{"horse", "kůň", "N", ""},
                                       {"stake", "kůl", "N", ""},
                                       {"wheel", "kolo", "N", ""},
                                       {"knife", "nůž", "", ""},
                                       {"choose", "vůle", "V", ""}};
  WordFormCollector collector(pairs);
  const auto spell = [&](const char* form, const char* base) {
    collector.OfferSpellingForm(FormLanguage::kCzech, form, base);
  };
  spell("kůň", "kůň");
  spell("koně", "koně");
  spell("koni", "koni");
  spell("kolo", "kolo");
  spell("kola", "kolo");
  spell("nože", "nože");
  spell("vole", "vole");
  spell("nic", "nic");
  EXPECT_EQ(collector.CzechReach().reached, 3);  // kůň, kolo, kola
  collector.AddStemAlternations();
  const FormReach reach = collector.CzechReach();
  EXPECT_EQ(reach.forms, 8);
  EXPECT_EQ(reach.reached, 6);  // and koně, koni, nože
  EXPECT_EQ(collector.stats().stemAlternations, 3);

  std::vector<std::pair<std::string, std::string>> entries;
  for (const WordFormEntry& e : collector.Entries()) entries.emplace_back(e.form, e.text);
  const std::vector<std::pair<std::string, std::string>> expected = {{"kola", "kolo*"},
                                                                     {Cp("koni"), Cp("kůň*")},
                                                                     {Cp("koně"), Cp("kůň*")},
                                                                     {Cp("nože"), Cp("nůž*")}};
  EXPECT_EQ(entries, expected);
}

}  // namespace
}  // namespace vokra::make
