#include "affix_expander.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace vokra::make {
namespace {

std::set<std::string> FormsOf(const AffixExpander& expander, const std::string& line) {
  std::set<std::string> forms;
  expander.ExpandLine(line, [&](const std::string& form, const std::string&) { forms.insert(form); });
  return forms;
}

// A small rule set in the style of the Czech dictionary: a noun paradigm with
// conditions, a second suffix level through a continuation class, a negation
// prefix crossing with suffixes, and stripping.
const char* const kAffixes = R"(SET UTF-8
NEEDAFFIX !
FORBIDDENWORD q
PFX N Y 1
PFX N   0     ne    .
SFX Z Y 3
SFX Z   a     y     a
SFX Z   a     ou    [^i]a
SFX Z   a     ách   a
SFX P Y 2
SFX P   0     ův/Y  [^aeok]
SFX P   ek    kův/Y ek
SFX Y Y 2
SFX Y   ý     á     ý
SFX Y   ý     é     ý
SFX S N 1
SFX S   0     s     [^s]
)";

TEST(AffixExpander, ExpandsConditionsStripsContinuationsAndCrossProducts) {
  AffixExpander expander;
  expander.ParseAffixes(kAffixes);
  EXPECT_EQ(expander.ruleCount(), 9u);

  EXPECT_EQ(FormsOf(expander, "žena/ZN"),
            (std::set<std::string>{"žena", "ženy", "ženou", "ženách", "nežena", "neženy",
                                   "neženou", "neženách"}));
  // "[^i]a": no "ou" form after i; the condition looks at the word's end.
  EXPECT_EQ(FormsOf(expander, "lilie/Z"), (std::set<std::string>{"lilie"}));
  EXPECT_EQ(FormsOf(expander, "linia/Z"), (std::set<std::string>{"linia", "liniy", "liniách"}));
  // Stripping: "dědek" loses "ek" before the possessive ending.
  EXPECT_EQ(FormsOf(expander, "dědek/P"), (std::set<std::string>{"dědek", "dědkův"}));
  // Not cross-product: the S suffix never meets the N prefix.
  EXPECT_EQ(FormsOf(expander, "pes/SN"), (std::set<std::string>{"pes", "nepes"}));
  EXPECT_EQ(FormsOf(expander, "kos/S"), (std::set<std::string>{"kos"}));
  EXPECT_TRUE(FormsOf(expander, "zakázané/q").empty());
  // A word that needs an affix is not a form by itself.
  EXPECT_EQ(FormsOf(expander, "žen/!S"), (std::set<std::string>{"žens"}));
}

TEST(AffixExpander, TwoSuffixLevelsFollowTheContinuationClass) {
  AffixExpander expander;
  expander.ParseAffixes("SFX A Y 1\nSFX A 0 ový/B .\nSFX B Y 2\nSFX B ý á ý\nSFX B ý ého ý\n");
  EXPECT_EQ(FormsOf(expander, "strom/A"),
            (std::set<std::string>{"strom", "stromový", "stromová", "stromového"}));
}

// The German dictionary marks compound-only stems through a suffix that adds
// nothing ("Abstrahl/hij" with "SFX j 0 0/xoc"): they are no words alone.
TEST(AffixExpander, CompoundOnlyFormsAreNotWords) {
  AffixExpander expander;
  expander.ParseAffixes(
      "NEEDAFFIX h\nONLYINCOMPOUND o\nSFX j Y 2\nSFX j 0 0/xo .\nSFX j 0 -/o .\n"
      "SFX i Y 1\nSFX i 0 en .\nPFX p Y 1\nPFX p 0 ab/o .\n");
  EXPECT_EQ(FormsOf(expander, "Strahl/hij"), (std::set<std::string>{"Strahlen"}));
  EXPECT_EQ(FormsOf(expander, "strahl/ip"), (std::set<std::string>{"strahl", "strahlen"}));
}

TEST(AffixExpander, FlagFormatsAndBasesAreReported) {
  AffixExpander expander;
  expander.ParseAffixes("FLAG long\nSFX Aa Y 1\nSFX Aa 0 s .\n");
  std::map<std::string, std::string> bases;
  expander.ExpandLine("dog/AaZz\tpo:noun", [&](const std::string& form, const std::string& base) {
    bases[form] = base;
  });
  EXPECT_EQ(bases, (std::map<std::string, std::string>{{"dog", "dog"}, {"dogs", "dog"}}));

  AffixExpander numeric;
  numeric.ParseAffixes("FLAG num\nSFX 101 Y 1\nSFX 101 0 ed .\n");
  EXPECT_EQ(FormsOf(numeric, "walk/7,101"), (std::set<std::string>{"walk", "walked"}));
}

}  // namespace
}  // namespace vokra::make
