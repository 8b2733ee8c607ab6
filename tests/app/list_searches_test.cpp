// The list searches and the results window over a small English-Czech set,
// offscreen: ordering, the word-type list, stored results shown again on
// their remembered row, choosing, copy all, clear, and bad input.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/main_window.h"
#include "app/main_window_searches.h"
#include "app/progress_window.h"
#include "session/result_rows.h"
#include "app/results_window.h"
#include "app/word_list_view.h"
#include "app/word_type_dialog.h"
#include "dictionary/dict_test_set.h"
#include "dictionary/set/generated_list.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "platform/settings/settings_keys.h"
#include "support/fixtures.h"
#include "text/codepage.h"
#include "when_open.h"

namespace vokra {
namespace {

// ---- Rules without a window ------------------------------------------------

SortEntry Entry(const char* first, const char* second, int index) {
  SortEntry e;
  e.first = first;
  e.second = second;
  e.index = index;
  return e;
}

std::vector<int> Order(std::vector<SortEntry> entries, int length) {
  SortResults(entries, length);
  std::vector<int> order;
  for (const SortEntry& e : entries) order.push_back(e.index);
  return order;
}

TEST(ResultSortTest, FirstKeysThenSecondKeysWithinTheLengthAsked) {
  const std::vector<SortEntry> entries = {Entry("abcy", "a", 0), Entry("abcx", "b", 1), Entry("abd", "a", 2),
                                          Entry("\xE1", "a", 3)};
  // Whole keys in byte order (unsigned).
  EXPECT_EQ(Order(entries, 0), (std::vector<int>{1, 0, 2, 3}));
  EXPECT_EQ(Order(entries, -5), Order(entries, 0));
  // "SORTLISTNUM" 3: abcx and abcy tie on "abc" and go by their second keys.
  EXPECT_EQ(Order(entries, 3), (std::vector<int>{0, 1, 2, 3}));
  // A shorter key comes first in a whole comparison; a limited one looks
  // no further than the shorter key.
  EXPECT_LT(CompareSortEntries(Entry("ab", "z", 0), Entry("abc", "a", 1), 0), 0);
  EXPECT_GT(CompareSortEntries(Entry("ab", "z", 0), Entry("abc", "a", 1), 3), 0);
}

TEST(ResultSortTest, ShellSortOrdersAsAFullSortDoes) {
  std::vector<SortEntry> entries;
  unsigned seed = 7;
  for (int i = 0; i < 500; ++i) {
    seed = seed * 1103515245 + 12345;
    entries.push_back(Entry(std::string(1, static_cast<char>('a' + (seed >> 16) % 26)).c_str(),
                            std::to_string((seed >> 8) % 1000).c_str(), i));
  }
  SortResults(entries, 0);
  for (size_t i = 1; i < entries.size(); ++i) EXPECT_LE(CompareSortEntries(entries[i - 1], entries[i], 0), 0);
}

TEST(WordTypeListTest, BoxesAndTypedCodes) {
  struct Case {
    WordTypeChoice choice;
    std::string list;
  };
  const Case cases[] = {
      {{"", false, true, false}, "Uu"},
      {{"Nvv", false, false, false}, "Nnv"},
      {{"", false, false, true}, "0123456789abcdefghijklmnopqrstuvwxyz"},
      {{"N", false, true, true}, "NnUu0123456789abcdefghijklmnopqrstuvwxyz"},
      {{"", false, false, false}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(WordTypeList(c.choice), c.list) << c.choice.typed;
  // The first box: a blank, U, the signs 33..47, then the codes 122..254.
  const std::string all = WordTypeList({"", true, true, false});
  EXPECT_EQ(all.substr(0, 4), " Uu!");
  EXPECT_NE(all.find('/'), std::string::npos);
  EXPECT_NE(all.find('z'), std::string::npos);
  EXPECT_EQ(all.find('0'), std::string::npos);
  EXPECT_EQ(WithoutRepeats("Nvv"), "Nv");
}

TEST(ResultRowsTest, TypeAndLabelRulesDifferFromTheWordList) {
  EXPECT_EQ(ResultDisplayType("(x", false), "");
  EXPECT_EQ(ResultDisplayType("(x", true), "(X");
  EXPECT_EQ(ResultDisplayType("@x", false), "@X");  // the word list empties it
  EXPECT_EQ(ResultDisplayType("uv", false), "");
  EXPECT_EQ(ResultDisplayType("n", false), "N");
  EXPECT_EQ(ResultDisplayLabel("s-abc", 4, false), "s");  // the word list keeps it whole
  EXPECT_EQ(ResultDisplayLabel("s-abc", 2, false), "s-abc");
  EXPECT_EQ(ResultDisplayLabel("s-abc", 0, true), "s-abc");
  EXPECT_EQ(ResultDisplayLabel("x-abc", 0, false), "");
  TypeColours colours;
  std::vector<ResultRow> rows(1200, ResultRow{WordPair{"a", "b", "n", ""}, 2});
  const auto shown = ShownResultRows(rows, 1000, colours, {}, 2);
  ASSERT_EQ(shown.size(), 1000u);
  EXPECT_TRUE(shown.back().coloured);  // every row shown has its colour, not only 200
}

TEST(StoredResultsTest, ReusedOnlyForTheSameKindTextAndDirection) {
  StoredResults store;
  store.Restart(kListSearch, "og", 0);
  EXPECT_FALSE(store.Matches(kListSearch, "og", 0));  // empty rows are never reused
  store.SetRows({ResultRow{WordPair{"dog", "pes", "", ""}, 3}});
  store.SetRememberedRow(4);
  EXPECT_TRUE(store.Matches(kListSearch, "og", 0));
  EXPECT_FALSE(store.Matches(kTypeSearch, "og", 0));
  EXPECT_FALSE(store.Matches(kListSearch, "og", 1));
  EXPECT_FALSE(store.Matches(kListSearch, "Og", 0));
  store.Restart(kTypeSearch, "og", 0);
  EXPECT_EQ(store.RememberedRow(), 0);
  EXPECT_TRUE(store.Rows().empty());
}

// ---- The window ------------------------------------------------------------

void LoadCatalog(const std::string& code) {
  LoadInterfaceLanguage(code, [](const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); });
}

using test::WhenOpen;

QString Cell(const QAbstractItemModel& model, int row, int column) {
  return model.data(model.index(row, column), Qt::DisplayRole).toString();
}

QStringList Headwords(const ResultsWindow& results) {
  QStringList words;
  for (int row = 0; row < results.model().rowCount(); ++row) words << Cell(results.model(), row, 0);
  return words;
}

class ListSearchesTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadCatalog("EN");
    setenv("VOKRADIR", dir_.path().c_str(), 1);
  }
  void TearDown() override { unsetenv("VOKRADIR"); }

  void MakeSet() {
    const std::string path = test::CreateSet(dir_.path());
    CDictEngine writer;
    ASSERT_TRUE(writer.OpenSet("EN", path, 0, 0));
    struct Pair {
      const char *foreign, *czech, *type;
    };
    const Pair pairs[] = {{"bulldog", "buldok", "n"}, {"cat", "ko\xE8ka", "n"},  {"dog", "pes", "n"},
                          {"dog", "pron\xE1sledovat", "v"}, {"dogma", "dogma", "n"}, {"hound", "pes", "n"},
                          {"hound", "honit", "v"},     {"hotdog", "p\xE1rek", "(x"}, {"watchdog", "hl\xED" "da\xE8", "@x"},
                          {"zebra", "zebra", "n"}};
    for (const Pair& p : pairs) ASSERT_GT(test::AddPair(writer, p.foreign, p.czech, p.type), 0);
    writer.CloseSet();
  }

  std::unique_ptr<MainWindow> Open() {
    MainWindowStart start;
    start.languageCode = "EN";
    auto window = std::make_unique<MainWindow>(engine_, start);
    window->resize(640, 480);
    window->show();
    window->Started();
    return window;
  }

  static void Type(MainWindow& window, const QString& text) { window.input()->setText(text); }
  static QString ListHeadword(MainWindow& window, int row) { return Cell(window.model(), row, 0); }

  test::ScratchDir dir_;
  test::EngineEnvironment environment_{dir_.path()};
  CDictEngine engine_;
};

TEST_F(ListSearchesTest, ListSearchShowsSortedRowsAndAClickMovesTheWordList) {
  MakeSet();
  auto window = Open();
  Type(*window, QStringLiteral("dog"));
  QStringList shown;
  QString title;
  WhenOpen<ResultsWindow>([&](ResultsWindow& results) {
    shown = Headwords(results);
    title = results.windowTitle();
    EXPECT_EQ(results.Mode(), ResultsWindow::kFoundList);
    EXPECT_FALSE(results.findChild<QWidget*>(QStringLiteral("button1007"))->isVisible());
    // A single press on a row chooses it.
    const QRect cell = results.view()->visualRect(results.model().index(4, 0));
    QTest::mousePress(results.view()->viewport(), Qt::LeftButton, {}, cell.center());
  });
  window->commands().Run(CommandId::SearchList);
  EXPECT_EQ(shown, (QStringList{"bulldog", "dog", "dog", "dogma", "hotdog", "watchdog"}));
  EXPECT_EQ(title, QStringLiteral("Found entries (6x)"));
  EXPECT_EQ(ListHeadword(*window, 0), QStringLiteral("hotdog"));
  EXPECT_EQ(window->list()->SelectedRow(), 0);
  EXPECT_TRUE(environment_.Messages().empty());
}

TEST_F(ListSearchesTest, AskingAgainReopensTheStoredRowsOnTheRememberedRow) {
  MakeSet();
  auto window = Open();
  Type(*window, QStringLiteral("dog"));
  WhenOpen<ResultsWindow>([](ResultsWindow& results) {
    results.SelectRow(3);
    QTest::keyClick(results.view(), Qt::Key_Escape);
  });
  window->commands().Run(CommandId::SearchList);
  EXPECT_EQ(window->searches().Scans(), 1);
  int opened = -1;
  WhenOpen<ResultsWindow>([&](ResultsWindow& results) {
    opened = results.SelectedRow();
    QTest::keyClick(results.view(), Qt::Key_Down);
    QTest::keyClick(results.view(), Qt::Key_Return);
  });
  window->commands().Run(CommandId::SearchList);
  EXPECT_EQ(window->searches().Scans(), 1);  // shown again without a scan
  EXPECT_EQ(opened, 3);
  EXPECT_EQ(window->searches().Found().RememberedRow(), 4);
  EXPECT_EQ(ListHeadword(*window, 0), QStringLiteral("hotdog"));
  // A search by word type in between forces a new scan for both.
  PutSettingText(Setting::Types, "n");
  WhenOpen<WordTypeDialog>([](WordTypeDialog& dialog) { dialog.accept(); });
  WhenOpen<ResultsWindow>([](ResultsWindow& results) { results.reject(); });
  window->commands().Run(CommandId::SearchByType);
  EXPECT_EQ(window->searches().Scans(), 2);
  WhenOpen<ResultsWindow>([&](ResultsWindow& results) {
    opened = results.SelectedRow();
    results.reject();
  });
  window->commands().Run(CommandId::SearchList);
  EXPECT_EQ(window->searches().Scans(), 3);
  EXPECT_EQ(opened, 0);
}

TEST_F(ListSearchesTest, SearchByTypeUsesTheDialogsListAndScansAgainWhenItChanges) {
  MakeSet();
  auto window = Open();
  PutSettingText(Setting::Types, "");
  Type(*window, QString());
  QStringList shown;
  WhenOpen<WordTypeDialog>([](WordTypeDialog& dialog) {
    dialog.codes()->setText(QStringLiteral("vvV"));
    dialog.accept();
  });
  WhenOpen<ResultsWindow>([&](ResultsWindow& results) {
    shown = Headwords(results);
    results.reject();
  });
  window->commands().Run(CommandId::SearchByType);
  // Nothing typed: every pair of the types listed.
  EXPECT_EQ(shown, (QStringList{"dog", "hound"}));
  EXPECT_EQ(GetSettingText(Setting::Types), "vV");
  // The same values again: the stored rows; the first box added: a new scan.
  WhenOpen<WordTypeDialog>([](WordTypeDialog& dialog) { dialog.accept(); });
  WhenOpen<ResultsWindow>([](ResultsWindow& results) { results.reject(); });
  window->commands().Run(CommandId::SearchByType);
  EXPECT_EQ(window->searches().Scans(), 1);
  WhenOpen<WordTypeDialog>([](WordTypeDialog& dialog) {
    dialog.box(0)->setChecked(true);
    dialog.accept();
  });
  WhenOpen<ResultsWindow>([&](ResultsWindow& results) {
    shown = Headwords(results);
    results.reject();
  });
  window->commands().Run(CommandId::SearchByType);
  EXPECT_EQ(window->searches().Scans(), 2);
  // A type must stand whole inside the list: "(x" and "@x" are not in it.
  EXPECT_EQ(shown, (QStringList{"dog", "hound"}));
  EXPECT_EQ(GetSetting(Setting::Check1), 1);
  // Cancel ends the command.
  WhenOpen<WordTypeDialog>([](WordTypeDialog& dialog) { dialog.reject(); });
  window->commands().Run(CommandId::SearchByType);
  EXPECT_EQ(window->searches().Scans(), 2);
}

TEST_F(ListSearchesTest, ResultRowsFollowTheirOwnTypeRules) {
  MakeSet();
  auto window = Open();
  Type(*window, QStringLiteral("dog"));
  QStringList types;
  WhenOpen<ResultsWindow>([&](ResultsWindow& results) {
    for (int row = 0; row < results.model().rowCount(); ++row) types << Cell(results.model(), row, 2);
    results.reject();
  });
  window->commands().Run(CommandId::SearchList);
  // hotdog "(x" shows empty, watchdog "@x" keeps its type here.
  EXPECT_EQ(types, (QStringList{"N", "N", "V", "N", "", "@X"}));
}

TEST_F(ListSearchesTest, BadInputGivesAMessageNeverAHang) {
  MakeSet();
  auto window = Open();
  for (const QString& text : {QString(240, QLatin1Char('a')), QStringLiteral("   "), QStringLiteral("%"),
                              QStringLiteral("*"), QStringLiteral("d%g"), QStringLiteral(" *")}) {
    environment_.sink.entries.clear();
    Type(*window, text);
    window->commands().Run(CommandId::SearchList);
    EXPECT_EQ(environment_.Messages(), std::vector<int>{1003}) << text.toStdString();
  }
  // A type list of signs only finds nothing either.
  Type(*window, QString());
  environment_.sink.entries.clear();
  WhenOpen<WordTypeDialog>([](WordTypeDialog& dialog) {
    dialog.codes()->setText(QStringLiteral("!?.%*"));
    dialog.box(1)->setChecked(false);
    dialog.accept();
  });
  window->commands().Run(CommandId::SearchByType);
  EXPECT_EQ(environment_.Messages(), std::vector<int>{1003});
  // An empty input box: no search, no window, no message.
  environment_.sink.entries.clear();
  window->commands().Run(CommandId::SearchList);
  EXPECT_TRUE(environment_.Messages().empty());
  EXPECT_EQ(window->searches().Scans(), 6);  // the blanks were never scanned for
}

TEST_F(ListSearchesTest, GeneratedListShowsTheWordThenItsRelativesAfterASeparator) {
  MakeSet();
  auto window = Open();
  Type(*window, QStringLiteral("dog"));
  QStringList shown;
  QString title;
  WhenOpen<ResultsWindow>([&](ResultsWindow& results) {
    shown = Headwords(results);
    title = results.windowTitle();
    results.SelectRow(3);
    results.Choose();
  });
  const long before = engine_.CurrentRecord();
  QTest::keyClick(window->input(), Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(shown, (QStringList{"dog", "dog", " ", "hound"}));
  EXPECT_EQ(title, QStringLiteral("Generated word list (4x)"));
  EXPECT_EQ(ListHeadword(*window, 0), QStringLiteral("hound"));
  EXPECT_EQ(engine_.Direction(), 0);
  // Choosing the separator goes back where the list was.
  engine_.GoRecord(before);
  window->RefreshList();
  WhenOpen<ResultsWindow>([](ResultsWindow& results) {
    results.SelectRow(2);
    results.Choose();
  });
  window->commands().Run(CommandId::GeneratedList);
  EXPECT_EQ(engine_.CurrentRecord(), before);
}

TEST_F(ListSearchesTest, HistoryCopiesAllAndClearEmptiesIt) {
  MakeSet();
  auto window = Open();
  for (const char* word : {"cat", "zebra"}) {
    Type(*window, QString::fromLatin1(word));
    window->LookupInput(true);
  }
  ASSERT_EQ(window->history().Count(), 2);
  QString copied;
  int rowsAfterClear = -1;
  WhenOpen<ResultsWindow>([&](ResultsWindow& results) {
    EXPECT_EQ(results.windowTitle(), QStringLiteral("Look-up history"));
    EXPECT_TRUE(results.findChild<QWidget*>(QStringLiteral("button1007"))->isVisible());
    QTest::mouseClick(results.findChild<QWidget*>(QStringLiteral("button1007")), Qt::LeftButton);
    copied = QGuiApplication::clipboard()->text();
    QTest::mouseClick(results.findChild<QWidget*>(QStringLiteral("button1008")), Qt::LeftButton);
    rowsAfterClear = results.model().rowCount();
    QTest::mouseClick(results.findChild<QWidget*>(QStringLiteral("button1009")), Qt::LeftButton);
  });
  window->commands().Run(CommandId::HistoryList);
  EXPECT_EQ(copied, QString::fromUtf8("zebra \\\\ zebra\ncat \\\\ ko\xC4\x8Dka\n"));
  EXPECT_EQ(rowsAfterClear, 0);
  EXPECT_EQ(window->history().Count(), 0);
}

TEST_F(ListSearchesTest, ResultRowsAreAccessibleAndThePlaceIsRemembered) {
  MakeSet();
  auto window = Open();
  Type(*window, QStringLiteral("dog"));
  QString cellText, name;
  WhenOpen<ResultsWindow>([&](ResultsWindow& results) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(results.view());
    name = list->text(QAccessible::Name);
    QAccessibleTableInterface* table = list->tableInterface();
    if (table && table->cellAt(1, 1)) cellText = table->cellAt(1, 1)->text(QAccessible::Name);
    results.move(30, 40);
    results.resize(500, 300);
    // The wheel and the scroll bar move the selection.
    QWheelEvent wheel(QPointF(5, 5), results.view()->mapToGlobal(QPoint(5, 5)), {}, QPoint(0, -120), Qt::NoButton,
                      {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(results.view()->viewport(), &wheel);
    EXPECT_EQ(results.SelectedRow(), 1);
    results.scrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(results.SelectedRow(), 5);
    results.reject();
  });
  window->commands().Run(CommandId::SearchList);
  EXPECT_EQ(name, QStringLiteral("Result list"));
  EXPECT_EQ(cellText, QStringLiteral("pes"));
  EXPECT_EQ(GetSetting(Setting::MainW2), 500);
  EXPECT_EQ(GetSetting(Setting::MainH2), 300);
  EXPECT_EQ(window->searches().Found().RememberedRow(), 5);
}

TEST_F(ListSearchesTest, EscapeInTheProgressWindowEndsTheScan) {
  std::vector<test::RawPair> pairs;
  for (int i = 0; i < 20000; ++i) pairs.push_back({"word" + std::to_string(i), "slovo", ' ', ' ', "n"});
  const std::string path = test::CreateBulkSet(dir_.path(), {}, 2, pairs);
  ASSERT_TRUE(engine_.OpenSet("EN", path, 0, 0));
  ProgressWindow progress;
  engine_.SetPump(&progress);
  QTimer::singleShot(0, [&progress] { QTest::keyClick(&progress, Qt::Key_Escape); });
  progress.Open();
  ListSearchRequest request;
  request.text = "word";
  const auto rows = RunListSearch(engine_, request);
  engine_.SetPump(nullptr);
  progress.Finish();
  EXPECT_TRUE(progress.Stopped());
  EXPECT_LT(rows.size(), 1000u);
  request.limit = 50;
  EXPECT_EQ(RunListSearch(engine_, request).size(), 50u);  // "NUMLIST" caps a whole scan
}

// A scan that ends before the window's time shows nothing; until then the
// program takes no input, and Escape still stops the scan.
TEST_F(ListSearchesTest, ProgressWindowWaitsAndHoldsInputUntilItsTime) {
  QLineEdit box;
  box.show();
  ProgressWindow progress;
  progress.OpenAfter(60000);
  QTest::keyClick(&box, Qt::Key_B);
  EXPECT_EQ(box.text(), QString()) << "input reached the program during the scan";
  EXPECT_FALSE(progress.Stopped());
  QTest::keyClick(&box, Qt::Key_Escape);
  EXPECT_TRUE(progress.Stopped());
  EXPECT_TRUE(progress.Poll());
  progress.Finish();
  EXPECT_FALSE(progress.isVisible());
  QTest::keyClick(&box, Qt::Key_A);
  EXPECT_EQ(box.text(), QStringLiteral("a")) << "input held after the scan";
}

// Pictures of the three result windows for the README, over the full
// dictionary: when VOKRA_SCREENSHOTS names the output folder and
// VOKRA_SCREENSHOT_DATA the folder holding ENCZ.DBF.
TEST(ResultsScreenshotTest, GeneratedListSearchAndHistory) {
  const char* out = std::getenv("VOKRA_SCREENSHOTS");
  const char* data = std::getenv("VOKRA_SCREENSHOT_DATA");
  if (!out || !data) GTEST_SKIP() << "VOKRA_SCREENSHOTS and VOKRA_SCREENSHOT_DATA not set";
  test::ScratchDir dir;
  test::EngineEnvironment environment(dir.path());
  LoadCatalog("EN");
  setenv("VOKRADIR", data, 1);
  std::filesystem::create_directories(out);
  CDictEngine engine;
  MainWindowStart start;
  start.languageCode = "EN";
  MainWindow window(engine, start);
  window.resize(720, 520);
  window.show();
  window.Started();
  for (const char* word : {"house", "cat", "dog"}) {
    window.input()->setText(QString::fromLatin1(word));
    window.LookupInput(true);
  }
  auto shoot = [out](const char* name) {
    WhenOpen<ResultsWindow>([name, out](ResultsWindow& results) {
      results.resize(640, 420);
      results.SelectRow(2);
      QTest::qWait(100);
      EXPECT_TRUE(results.grab().save(QString::fromStdString(std::string(out) + "/" + name)));
      results.reject();
    });
  };
  shoot("vokra-EN-generated-list.png");
  window.commands().Run(CommandId::GeneratedList);
  shoot("vokra-EN-list-search.png");
  window.commands().Run(CommandId::SearchList);
  shoot("vokra-EN-history.png");
  window.commands().Run(CommandId::HistoryList);
  window.close();
  unsetenv("VOKRADIR");
}

}  // namespace
}  // namespace vokra
