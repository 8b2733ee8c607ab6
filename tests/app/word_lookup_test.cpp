// The look-up rules without a window: the base-word fallback, the
// word-not-found notice, the colours of the first 200 rows, the dictionary
// choice at start and the English layout at start.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/app_startup.h"
#include "session/lookup_history.h"
#include "session/main_options.h"
#include "app/word_list_model.h"
#include "session/word_lookup.h"
#include "dictionary/dict_test_set.h"
#include "keyboard/keyboard_settings.h"
#include "keyboard/system_layouts.h"
#include "platform/messages.h"
#include "support/fixtures.h"
#include "text/codepage.h"

namespace vokra {
namespace {

// Word forms that know one word.
class PluralForms : public SetCompanions {
 public:
  bool BaseForm(const std::string& typed, std::string* form) override {
    if (typed != "kittens") return false;
    *form = " cat* ";
    return true;
  }
};

class WordLookupTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadInterfaceLanguage("EN", [](const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); });
    const std::string path = test::CreateSet(dir_.path());
    ASSERT_TRUE(engine_.OpenSet("EN", path, 0, 0));
    for (const char* word : {"cat", "dog", "house", "housekeeper", "mouse"})
      ASSERT_GT(test::AddPair(engine_, word, "x", "n"), 0);
    engine_.ReplaceCompanions(std::make_unique<PluralForms>());
  }

  test::ScratchDir dir_;
  test::EngineEnvironment environment_{dir_.path()};
  CDictEngine engine_;
  MainOptions options_;
  LookupHistory history_;
  WordLookup lookup_{engine_, options_, history_};
};

TEST_F(WordLookupTest, BaseFormFoundOnlyWithTheFallbackOn) {
  LookupResult plain = lookup_.PlainLookup("kittens", true, true);
  EXPECT_FALSE(plain.found);
  EXPECT_NE(test::CurrentHeadword(engine_), "cat");
  options_.Set(MainOption::BaseWord, true);
  LookupResult base = lookup_.PlainLookup("kittens", true, true);
  EXPECT_TRUE(base.found);
  EXPECT_EQ(base.baseForm, "cat");
  EXPECT_EQ(test::CurrentHeadword(engine_), "cat");
  EXPECT_EQ(history_.At(0), engine_.CurrentRecord());
}

TEST_F(WordLookupTest, NoticeOnlyWhenTheWordIsReallyMissing) {
  options_.Set(MainOption::WordNotFound, true);
  EXPECT_TRUE(lookup_.PlainLookup("dox", false, true).showNotice);
  EXPECT_FALSE(lookup_.PlainLookup("dog", false, true).showNotice);
  EXPECT_FALSE(lookup_.PlainLookup("dox", false, false).showNotice);
  options_.Set(MainOption::WordNotFound, false);
  EXPECT_FALSE(lookup_.PlainLookup("dox", false, true).showNotice);
}

TEST_F(WordLookupTest, TypingWithoutFollowingKeepsThePlace) {
  engine_.GoTop();
  const long top = engine_.CurrentRecord();
  TypingResult typed = lookup_.Typed("mou", false);
  EXPECT_FALSE(typed.mismatch);
  EXPECT_FALSE(typed.listFollows);
  EXPECT_EQ(engine_.CurrentRecord(), top);
  typed = lookup_.Typed("mouz", true);
  EXPECT_TRUE(typed.mismatch);
  EXPECT_TRUE(typed.listFollows);
}

TEST(WordListRowsTest, OnlyTheFirst200RowsAreColoured) {
  test::ScratchDir dir;
  test::EngineEnvironment environment(dir.path());
  std::vector<test::RawPair> pairs;
  for (int i = 0; i < 230; ++i) {
    char word[8];
    std::snprintf(word, sizeof word, "w%03d", i);
    pairs.push_back({word, "x", ' ', ' ', "n"});
  }
  test::SetShape shape;
  shape.continuation = false;
  const std::string path = test::CreateBulkSet(dir.path(), shape, 2, pairs);
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", path, 0, 0));
  engine.GoTop();
  TypeColours colours;
  const auto rows = ReadWordListRows(engine, 250, colours, {});
  ASSERT_EQ(rows.size(), 230u);
  EXPECT_TRUE(rows[199].coloured);
  EXPECT_FALSE(rows[200].coloured);
  EXPECT_EQ(rows[0].type, "N");
  engine.CloseSet();
  EXPECT_EQ(ReadWordListRows(engine, 10, colours, {}).size(), 1u);  // no set: one blank row
}

TEST(StartupTest, DictionaryChoiceFallsBackToAnExistingSet) {
  test::ScratchDir dir;
  test::EngineEnvironment environment(dir.path());
  LoadInterfaceLanguage("EN", [](const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); });
  setenv("VOKRADIR", dir.path().c_str(), 1);
  CommandLine none = CommandLine::Parse({});
  EXPECT_EQ(ChooseDictionary("DE", none), "EN");  // nothing exists: message string 2002
  test::SetShape german;
  german.name = "DECZ";
  test::CreateSet(dir.path(), german);
  EXPECT_EQ(ChooseDictionary("", none), "DE");
  EXPECT_EQ(ChooseDictionary("FR", none), "DE");
  CommandLine numbered = CommandLine::Parse({"-l1"});
  EXPECT_EQ(ChooseDictionary("EN", numbered), "DE");  // 2002 + 1
  test::CreateSet(dir.path());
  // The German interface comes with the German set; other codes read as 0.
  CommandLine germanUi = CommandLine::Parse({"-lG"});
  CommandLine englishUi = CommandLine::Parse({"-lA"});
  EXPECT_EQ(ChooseDictionary("EN", germanUi), "DE");
  EXPECT_EQ(ChooseDictionary("DE", englishUi), "EN");
  CommandLine alone = CommandLine::Parse({"/l"});
  EXPECT_EQ(ChooseDictionary("DE", alone), "EN");  // l alone reads as 0
  unsetenv("VOKRADIR");
}

class FakeLayouts : public SystemLayouts {
 public:
  std::vector<LayoutHandle> InstalledLayouts() const override { return installed; }
  std::optional<LayoutHandle> CurrentLayout() const override { return current; }
  bool ActivateForProcess(LayoutHandle layout) override {
    current = layout;
    return true;
  }
  std::vector<LayoutHandle> installed;
  std::optional<LayoutHandle> current;
};

TEST(StartupTest, EnglishLayoutOnlyWhenRemappingWithoutSystemLayouts) {
  FakeLayouts layouts;
  layouts.installed = {0x04050405, 0x08090809, 0x04090409};
  layouts.current = 0x04050405;
  KeyboardSettings settings;
  settings.type = 1;
  settings.system = 1;
  EXPECT_FALSE(ActivateEnglishLayoutAtStart(layouts, settings));
  settings.system = 0;
  EXPECT_TRUE(ActivateEnglishLayoutAtStart(layouts, settings));
  EXPECT_EQ(layouts.current, 0x08090809u);  // the first English one
  EXPECT_FALSE(ActivateEnglishLayoutAtStart(layouts, settings));  // already current
  settings.type = 0;
  layouts.current = 0x04050405;
  EXPECT_FALSE(ActivateEnglishLayoutAtStart(layouts, settings));
}

// Only the first ten installed layouts are looked at.
TEST(StartupTest, EnglishLayoutAmongTheFirstTenOnly) {
  KeyboardSettings settings;
  settings.type = 1;
  for (const size_t czechBefore : {9u, 10u}) {
    FakeLayouts layouts;
    layouts.installed.assign(czechBefore, 0x04050405);
    layouts.installed.push_back(0x04090409);
    layouts.current = 0x04050405;
    EXPECT_EQ(ActivateEnglishLayoutAtStart(layouts, settings), czechBefore < 10) << czechBefore;
  }
}

}  // namespace
}  // namespace vokra
