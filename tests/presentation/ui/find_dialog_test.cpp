// The found-sentence window: its fonts, the query normalisation, the reuse
// of the last result, the route without phrase tables, message 1003, the
// place it remembers; and the view's painting against a reference image.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "dictionary/dict_test_set.h"
#include "dictionary/phrase/phrase_table_writer.h"
#include "find_test_support.h"
#include "platform/settings/settings_keys.h"
#include "presentation/find_search.h"
#include "presentation/hit_style.h"
#include "presentation/ui/find_dialog.h"
#include "presentation/ui/open_find_dialog.h"
#include "support/fixtures.h"

namespace vokra::test {
namespace {

TEST(FindDialogTest, SlotFontsTakeTheSidesInNormalAndBoldAtMost14Points) {
  QFont typed(QStringLiteral("DejaVu Sans"));
  typed.setPointSize(20);
  typed.setBold(true);
  QFont other(QStringLiteral("DejaVu Serif"));
  other.setPointSize(10);
  const auto fonts = FindSlotFonts(typed, other);
  EXPECT_EQ(fonts[0].pointSize(), 14);
  EXPECT_EQ(fonts[0].weight(), QFont::Normal);
  EXPECT_EQ(fonts[1].weight(), QFont::Bold);
  EXPECT_EQ(fonts[1].family(), typed.family());
  EXPECT_EQ(fonts[2].pointSize(), 10);
  EXPECT_EQ(fonts[3].family(), other.family());
  EXPECT_EQ(fonts[3].weight(), QFont::Bold);
}

TEST(FindDialogTest, QueriesAreTrimmedToSingleBlanksKeepingOneAnchorAtEachEnd) {
  const std::pair<const char*, const char*> cases[] = {
      {"  two   words ", " two words "}, {"word", "word"}, {"word  ", "word "},
      {"   ", ""},                       {"", ""},         {" a  b  c", " a b c"}};
  for (const auto& [query, expected] : cases) EXPECT_EQ(NormaliseFindQuery(query), expected) << query;
}

class FindSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = dir_.path();
    environment_ = std::make_unique<EngineEnvironment>(folder_);
    const std::string path = CreateSet(folder_);
    ASSERT_TRUE(engine_.OpenSet("EN", path, 0, 0));
    AddPair(engine_, "house", "dum");
    AddPair(engine_, "house", "stavení");
    AddPair(engine_, "horse", "kůň");
    SetFindCollection(&collection_);
  }
  void TearDown() override { SetFindCollection(nullptr); }

  ScratchDir dir_;
  std::filesystem::path folder_;
  std::unique_ptr<EngineEnvironment> environment_;
  CDictEngine engine_;
  HitCollection collection_;
};

TEST_F(FindSearchTest, WithoutPhraseTablesTheQueryAndItsTranslationsAreShown) {
  FindSearch search(collection_);
  ASSERT_TRUE(search.Run(engine_, "house", "dum, stavení"));
  ASSERT_EQ(collection_.GetSize(), 2);  // no corpus: only the pair
  std::string text;
  int start = 0, length = 0, group = 0, code = 0;
  collection_.Block(0)->GetItem(0, &text, &start, &length, &group, &code);
  EXPECT_EQ(text, "\x05 house");
  EXPECT_EQ(collection_.Block(0)->kind, kBlockHeading1);
  collection_.Block(1)->GetItem(0, &text, &start, &length, &group, &code);
  EXPECT_EQ(text, "\x06 dum, stavení \n");
}

TEST_F(FindSearchTest, TheSameQueryInTheSameDirectionIsNotSearchedAgain) {
  FindSearch search(collection_);
  search.Run(engine_, "house", "dum");
  search.Run(engine_, "house", "dum");
  EXPECT_EQ(search.SearchesRun(), 1);
  search.Run(engine_, "horse", "kůň");
  EXPECT_EQ(search.SearchesRun(), 2);
  ASSERT_TRUE(engine_.ToggleDirection());
  search.Run(engine_, "horse", "kůň");
  EXPECT_EQ(search.SearchesRun(), 3);
  EXPECT_EQ(FindDirection(), 1);
}

TEST_F(FindSearchTest, OverPhraseTablesNothingFoundShowsMessage1003AndOpensNoWindow) {
  ASSERT_EQ(WritePhraseTables(engine_.Context(), folder_, "EN",
                              {{"my house is small", "m\xf9j d\xf9m je mal\xfd"}, {"the dog", "pes"}}),
            0);
  FindSearch search(collection_);
  FindWindowSetup setup;
  EXPECT_EQ(OpenFindDialog(search, engine_, "   ", "", setup), FindOutcome::kNotRun);
  EXPECT_EQ(OpenFindDialog(search, engine_, "zebra", "zebra", setup), FindOutcome::kNothingFound);
  EXPECT_EQ(collection_.GetSize(), 0) << "no pair block when the phrase tables are there";
  const std::vector<int> shown = environment_->Messages();
  EXPECT_NE(std::find(shown.begin(), shown.end(), 1003), shown.end());

  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_EQ(OpenFindDialog(search, engine_, " house", "", setup), FindOutcome::kShown);
  ASSERT_EQ(collection_.GetSize(), 1);
  std::string text;
  int start = 0, length = 0, group = 0, code = 0;
  collection_.Block(0)->GetItem(0, &text, &start, &length, &group, &code);
  EXPECT_NE(text.find("house"), std::string::npos);

  engine_.CloseSet();
  EXPECT_EQ(OpenFindDialog(search, engine_, "house", "", setup), FindOutcome::kNotRun);
}

TEST_F(FindSearchTest, TheWindowOpensWithTheViewAndRemembersItsPlace) {
  FindSearch search(collection_);
  FindWindowSetup setup;
  setup.typedSide = TestFont();
  setup.otherSide = TestFont();
  setup.placement = {30, 40, 500, 300, false};
  QString shown;
  bool filterWhileActive = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<FindDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shown = dialog->view()->layout().PlainText();
    EXPECT_EQ(dialog->view()->geometry(), dialog->ViewArea());
    EXPECT_EQ(dialog->ViewArea(), dialog->rect().adjusted(15, 18, -15, -15));
    dialog->resize(520, 330);
    filterWhileActive = dialog->view()->KeyFilterInstalled() || !dialog->isActiveWindow();
    dialog->showMaximized();
    dialog->reject();
  });
  EXPECT_EQ(OpenFindDialog(search, engine_, "house", "dum", setup), FindOutcome::kShown);
  EXPECT_EQ(shown, QStringLiteral(" house\n dum"));
  EXPECT_TRUE(filterWhileActive);
  EXPECT_EQ(GetSetting(Setting::MainW3), 520);
  EXPECT_EQ(GetSetting(Setting::MainH3), 330);
  EXPECT_EQ(GetSetting(Setting::Maximized3), 1);
  EXPECT_EQ(FindView::Current(), nullptr);
}

// The phrase tables of the English-Czech set made by vokra-make, when the
// environment names its folder (VOKRA_FIND_DATA).
TEST(FindFullSetTest, PhraseTablesFillTheViewForEnglishAndCzechQueries) {
  const char* data = std::getenv("VOKRA_FIND_DATA");
  if (!data || !std::filesystem::exists(std::filesystem::path(data) / "ENCZ.DBF"))
    GTEST_SKIP() << "VOKRA_FIND_DATA names no folder with ENCZ.DBF";
  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", (std::filesystem::path(data) / "ENCZ.DBF").string(), 0, 0));
  HitCollection collection;
  FindSearch search(collection);
  ASSERT_TRUE(search.Run(engine, "house", ""));
  EXPECT_GT(collection.GetSize(), 5);
  auto view = MakeView(collection, 600, 400);
  EXPECT_TRUE(view->layout().PlainText().contains(QLatin1String("house")));
  ASSERT_TRUE(engine.ToggleDirection());
  ASSERT_TRUE(search.Run(engine, "d\xf9m", ""));
  view->Relayout();
  EXPECT_TRUE(view->layout().PlainText().contains(QStringLiteral("dům")));
}

// Painting regressions: a small collection grabbed and compared with the
// committed picture, allowing for anti-aliasing. VOKRA_UPDATE_REFERENCE=1
// writes the picture anew.
TEST(FindRenderTest, ASmallCollectionLooksAsBefore) {
  SetFindDirection(0);
  LoadFindColours(ProfileFile());
  auto collection = MakeCollection({{"my house is small", {{3, 5}}, 2, "muj dum je maly"},
                                    {"the houses", {{4, 5}}, 2, "domy"},
                                    {"grammar line", {{0, 7}}, 1, "mluvnice"}});
  auto view = MakeView(*collection, 260, 110);
  const QImage image = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const std::string reference = std::string(VOKRA_FIND_TEST_DATA) + "/find_view_small.png";
  if (std::getenv("VOKRA_UPDATE_REFERENCE")) {
    ASSERT_TRUE(image.save(QString::fromStdString(reference)));
  }
  QImage expected(QString::fromStdString(reference));
  ASSERT_FALSE(expected.isNull()) << reference;
  expected = expected.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(expected.size(), image.size());
  long differing = 0;
  long total = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor a = image.pixelColor(x, y), b = expected.pixelColor(x, y);
      const int d = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
      total += d;
      if (d > 96) ++differing;
    }
  const long pixels = static_cast<long>(image.width()) * image.height();
  EXPECT_LT(differing, pixels / 50) << "pixels that differ clearly";
  EXPECT_LT(total / pixels, 12) << "mean difference";
}

}  // namespace
}  // namespace vokra::test
