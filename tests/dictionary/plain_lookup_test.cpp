// The look-up of a typed word with the base-word fallback, as the input line
// runs it.
#include "dictionary/set/plain_lookup.h"

#include <gtest/gtest.h>

#include "dict_test_set.h"
#include "platform/folders.h"
#include "support/fixtures.h"
#include "text/language.h"
#include "word_form_fixtures.h"

namespace vokra {
namespace {

class PlainLookupTest : public ::testing::Test {
 protected:
  PlainLookupTest() : env_(program_.path()) { SetProgramFolder(program_.path()); }
  ~PlainLookupTest() override {
    SetProgramFolder({});
    SetLanguageNumber(0);
  }

  // An English set with word forms (form \\ base) in the program folder.
  void Open(const std::string& wordForms) {
    test::WriteFile(program_ / "COR.EN", wordForms);
    const std::string set = test::CreateSet(data_.path());
    ASSERT_TRUE(engine_.OpenSet("EN", set, 0, ' '));
    for (const char* head : {"child", "children's day", "go", "gone", "kid glove", "went over"})
      ASSERT_GT(test::AddPair(engine_, head, "x"), 0) << head;
  }

  test::ScratchDir program_;
  test::ScratchDir data_;
  test::EngineEnvironment env_;
  CDictEngine engine_;
};

TEST_F(PlainLookupTest, BaseFormRules) {
  Open("went\\\\go<v>\nchildren\\\\child*\nkids\\\\kid*\ngoes\\\\go\n");
  struct Case {
    const char* typed;
    bool fallback;
    int found;
    const char* base;  // the base form used, "" when none
    const char* head;  // where the engine stands
    bool missing;      // the word-not-found notice is due
  } cases[] = {
      // Not found as typed: the base form's entry.
      {"goes", true, 1, "go", "go", false},
      {"goes", false, 0, "", "go", true},
      // Found as a phrase starting with the typed word: kept, no fallback.
      {"went", true, 1, "", "went over", false},
      // Found, but on a longer word ("children's day"): the base form wins;
      // its "*" asks for the exact headword, which "child" is.
      {"children", true, 1, "child", "child", false},
      // A starred base form reaching only a longer headword does not count:
      // back to where the typed word led.
      {"kids", true, 0, "", "kid glove", true},
      // The typed word itself: no fallback.
      {"go", true, 1, "", "go", false},
      // Nothing like it: the notice is due with or without the fallback.
      {"gx", true, 0, "", "go", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.fallback ? " with fallback" : ""));
    const PlainLookupResult result = PlainLookup(engine_, c.typed, c.fallback);
    EXPECT_EQ(result.found, c.found);
    EXPECT_EQ(result.baseWord, c.base);
    EXPECT_EQ(test::CurrentHeadword(engine_), c.head);
    EXPECT_EQ(result.wordMissing, c.missing);
  }
}

TEST(PlainLookupClosed, NothingOpenFindsNothing) {
  CDictEngine engine;
  const PlainLookupResult result = PlainLookup(engine, "go", true);
  EXPECT_EQ(result.found, 0);
  EXPECT_TRUE(result.baseWord.empty());
}

}  // namespace
}  // namespace vokra
