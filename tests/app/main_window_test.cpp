// The main window over a small English-Czech set, offscreen: typing,
// look-ups in both directions, the history, closing and reopening, and
// bad input (no set, a damaged index, a profile full of garbage), and an
// index a killed writer left half updated, rebuilt under a progress window.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QKeyEvent>
#include <QProgressBar>
#include <QListWidget>
#include <QLineEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "app/help_window.h"
#include "app/index_rebuild_window.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/skins.h"
#include "app/word_list_view.h"
#include "dictionary/dict_test_set.h"
#include "dictionary/word_form_fixtures.h"
#include "dictionary/set/set_companions.h"
#include "small_set.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "storage/cdx/cdx_index.h"
#include "support/fixtures.h"
#include "text/codepage.h"

namespace vokra {
namespace {

class MainWindowTest : public test::SmallSetTest {
 protected:
  void MakeSet() {
    MakeSetOf({{"cat", "ko\xE8ka"}, {"dog", "pes"}, {"dogma", "dogma"}, {"house", "d\xF9m"},
               {"mouse", "my\x9A"}, {"tree", "strom"}, {"water", "voda"}, {"zebra", "zebra"}});
  }

  static void Type(MainWindow& window, const QString& text) {
    window.input()->clear();
    for (QChar ch : text)
      QTest::sendKeyEvent(QTest::Click, window.input(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
  static void Enter(MainWindow& window) { QTest::keyClick(window.input(), Qt::Key_Return); }
  static QString Cell(MainWindow& window, int row, int column) {
    return window.model().data(window.model().index(row, column), Qt::DisplayRole).toString();
  }
  static QString SelectedHeadword(MainWindow& window) {
    return Cell(window, window.list()->SelectedRow(), WordListModel::Headword);
  }
};

TEST_F(MainWindowTest, EnterLooksUpAndFillsListTitleAndStatus) {
  MakeSet();
  auto window = Open();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Vokra (EN->CZ)"));
  Type(*window, QStringLiteral("dog"));
  Enter(*window);
  EXPECT_EQ(SelectedHeadword(*window), QStringLiteral("dog"));
  EXPECT_EQ(Cell(*window, 0, WordListModel::Translation), QStringLiteral("pes"));
  EXPECT_EQ(Cell(*window, 0, WordListModel::Type), QStringLiteral("N"));
  EXPECT_EQ(Cell(*window, 1, WordListModel::Headword), QStringLiteral("dogma"));
  window->ShowSelectedEntry();
  std::string path, count;
  engine_.EntryCount(&path, &count);
  EXPECT_EQ(window->entryCount(), QString::fromStdString(count) + QStringLiteral(" entries"));
  EXPECT_EQ(window->history().Count(), 1);
  EXPECT_TRUE(environment_.Messages().empty());
}

TEST_F(MainWindowTest, SearchAsYouTypeMovesTheListAndBothDirectionsTurnsRound) {
  MakeSet();
  auto window = Open();
  window->options().Set(MainOption::SearchAsYouType, true);
  Type(*window, QStringLiteral("mo"));
  EXPECT_EQ(Cell(*window, 0, WordListModel::Headword), QStringLiteral("mouse"));
  window->options().Set(MainOption::BothDirections, true);
  Type(*window, QStringLiteral("strom"));
  Enter(*window);
  EXPECT_EQ(engine_.Direction(), 1);
  EXPECT_EQ(window->options().Direction(), 1);
  EXPECT_EQ(SelectedHeadword(*window), QStringLiteral("strom"));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Vokra (CZ->EN)"));
  // Czech text typed into the input box arrives as Czech letters.
  Type(*window, QString::fromUtf8("my\xC5\xA1"));
  Enter(*window);
  EXPECT_EQ(SelectedHeadword(*window), QString::fromUtf8("my\xC5\xA1"));
}

TEST_F(MainWindowTest, ClosingStoresAndARestartReopensTheSameState) {
  MakeSet();
  {
    auto window = Open();
    Type(*window, QStringLiteral("house"));
    Enter(*window);
    Type(*window, QStringLiteral("tree"));
    Enter(*window);
    window->SetDirection(1);
    window->move(30, 40);
    window->close();
  }
  engine_.CloseSet();
  auto again = Open();
  EXPECT_EQ(again->options().Direction(), 1);
  EXPECT_EQ(engine_.Direction(), 1);
  ASSERT_EQ(again->history().Count(), 2);
  EXPECT_EQ(Profile().GetProfileInt("Screen Layout", "MainW", 0), 640);
  EXPECT_EQ(Profile().GetProfileString("Dictionary", "Language", ""), "EN");
}

TEST_F(MainWindowTest, NoSetGivesOneBlankRowAndDisabledDictionaryCommands) {
  auto window = Open();
  ASSERT_EQ(window->model().rowCount(), 1);
  EXPECT_TRUE(Cell(*window, 0, WordListModel::Headword).isEmpty());
  window->commands().UpdateStates();
  EXPECT_FALSE(window->commands().Action(CommandId::EnglishCzech)->isEnabled());
  EXPECT_FALSE(window->commands().Action(CommandId::LookUp)->isEnabled());
  Type(*window, QStringLiteral("dog"));
  Enter(*window);  // nothing happens, nothing breaks
  EXPECT_EQ(window->model().rowCount(), 1);
  EXPECT_TRUE(window->entryCount().isEmpty());
}

TEST_F(MainWindowTest, DamagedIndexReportsAndTheWindowStillOpens) {
  MakeSet();
  std::ofstream(dir_ / "ENCZ.CDX", std::ios::binary | std::ios::trunc) << "not an index";
  auto window = Open();
  const std::vector<int> messages = environment_.Messages();
  ASSERT_FALSE(messages.empty());
  EXPECT_TRUE(messages.front() == 16 || messages.front() == 18) << messages.front();
  EXPECT_TRUE(window->isVisible());
  EXPECT_GE(window->model().rowCount(), 1);
}

// A damaged companion table is named in the status bar when the set opens,
// with no message box, and look-ups go on; a grammar table also leaves the
// pronunciation pane saying so.
TEST_F(MainWindowTest, ADamagedCompanionTableIsNamedInTheStatusBarAndTheRestWorks) {
  auto garbage = [](const std::filesystem::path& file) { test::WriteFile(file, std::string(700, '\x5A')); };
  auto truncate = [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 40); };
  const struct {
    const char* file;
    std::function<void(const std::filesystem::path&)> damage;
  } cases[] = {
      {"GRAMEN.DBF", garbage}, {"GRAMEN.DBF", truncate}, {"COR4EN.DBF", garbage}, {"COR4EN.CDX", truncate},
  };
  for (const auto& c : cases) {
    engine_.CloseSet();  // each case opens its set afresh
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
      if (entry.is_regular_file()) std::filesystem::remove(entry.path());
    MakeSet();
    test::MakeTable(dir_ / "GRAMEN.DBF", dir_ / "GRAMEN.CDX", "ORIG C 50,GRAM C 5,SOUND C 5",
                    {{"dog", "CCCCC", "AAAAA"}});
    test::MakeTable(dir_ / "COR4EN.DBF", dir_ / "COR4EN.CDX", "ORIG C 20,TRANSL C 40", {{"dogs", "dog"}});
    c.damage(dir_ / c.file);
    environment_.sink.entries.clear();
    auto window = Open();
    const QString named = QStringLiteral("%1 is damaged and is not used.").arg(c.file);
    EXPECT_EQ(window->statusBar()->currentMessage(), named);
    Type(*window, QStringLiteral("dog"));
    Enter(*window);
    EXPECT_EQ(SelectedHeadword(*window), QStringLiteral("dog")) << c.file;
    if (std::string_view(c.file) == "GRAMEN.DBF") {
      window->ShowSelectedEntry();
      EXPECT_EQ(window->pronunciation(), named);
    }
    EXPECT_TRUE(environment_.Messages().empty()) << c.file << ": no message box";
  }
}

// Marks the index as being changed by a process that then dies, as a writer
// killed in the middle of a change leaves it.
void LeaveHalfUpdated(const std::filesystem::path& cdx) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::unique_ptr<CdxIndex> index;
    if (CdxIndex::open(cdx.string(), nullptr, {}, &index) != 0 || index->beginChange() != 0) ::_exit(1);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(CdxIndex::leftInterrupted(cdx.string()));
}

// Watches for the rebuild's progress window: its title, the values its bar
// shows, and an Escape pressed into it as soon as it opens.
class RebuildWindowWatcher : public QObject {
 public:
  QString title;
  std::vector<int> shown;
  bool hidden = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || window->objectName() != QStringLiteral("indexRebuildWindow")) return false;
    if (event->type() == QEvent::Show && title.isEmpty()) {
      title = window->windowTitle();
      auto* bar = window->findChild<QProgressBar*>();
      connect(bar, &QProgressBar::valueChanged, this, [this](int value) { shown.push_back(value); });
      QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    } else if (event->type() == QEvent::Hide) {
      hidden = true;
    }
    return false;
  }
};

TEST_F(MainWindowTest, HalfUpdatedIndexIsRebuiltUnderTheProgressWindowAndTheSetWorks) {
  MakeSet();
  LeaveHalfUpdated(dir_ / "ENCZ.CDX");
  RebuildWindowWatcher watcher;
  qApp->installEventFilter(&watcher);
  auto window = Open();
  qApp->removeEventFilter(&watcher);

  EXPECT_EQ(watcher.title, Msg(IndexRebuildWindow::kWhat));
  ASSERT_FALSE(watcher.shown.empty());
  EXPECT_TRUE(std::is_sorted(watcher.shown.begin(), watcher.shown.end()));
  EXPECT_EQ(watcher.shown.back(), 100) << "Escape does not stop the rebuild";
  EXPECT_TRUE(watcher.hidden);
  EXPECT_TRUE(environment_.Messages().empty());
  EXPECT_FALSE(CdxIndex::leftInterrupted((dir_ / "ENCZ.CDX").string()));
  for (const char* word : {"cat", "dogma", "zebra"}) {
    Type(*window, QString::fromLatin1(word));
    Enter(*window);
    EXPECT_EQ(SelectedHeadword(*window), QString::fromLatin1(word));
  }

  // An open with whole indexes shows no window.
  window.reset();
  RebuildWindowWatcher quiet;
  qApp->installEventFilter(&quiet);
  window = Open();
  qApp->removeEventFilter(&quiet);
  EXPECT_TRUE(quiet.title.isEmpty());
}

TEST_F(MainWindowTest, GarbageProfileStartsWithDefaultsAndKeepsOtherLines) {
  MakeSet();
  {
    std::ofstream profile(Profile().path());
    profile << "[Mine]\nkeep=this\n"
               "[Screen Layout]\nMainX=99999\nMainY=-88888\nMainW=-5\nMainH=abc\n"
               "[Options]\nSKIN=9\nFlags=-1\nHE0=999999\nHE1=3\n"
               "[DisplayFonts]\nCZ=Arial\nEN=Helvetica,12\n";
  }
  auto window = Open();
  EXPECT_FALSE(ApplySkin(9));
  EXPECT_GE(window->model().rowCount(), 1);
  EXPECT_EQ(window->history().Count(), 0);  // the first slot is past the end
  window->close();
  EXPECT_EQ(Profile().GetProfileString("Mine", "keep", ""), "this");
  EXPECT_EQ(Profile().GetProfileInt("Options", "SKIN", 0), 9);  // never rewritten behind the user
}

TEST_F(MainWindowTest, ListKeysAtTheEdgesMoveTheDictionary) {
  MakeSet();
  auto window = Open();
  window->resize(640, 160);  // a few rows only
  QApplication::processEvents();
  Type(*window, QStringLiteral("cat"));
  Enter(*window);
  const int rows = window->model().rowCount();
  ASSERT_GE(rows, 1);
  ASSERT_LT(rows, 8);
  window->list()->SelectRow(rows - 1);
  QTest::keyClick(window->list(), Qt::Key_Down);
  EXPECT_EQ(Cell(*window, 0, WordListModel::Headword), QStringLiteral("dog"));
  window->list()->SelectRow(0);
  QTest::keyClick(window->list(), Qt::Key_Up);
  EXPECT_EQ(Cell(*window, 0, WordListModel::Headword), QStringLiteral("cat"));
}

TEST_F(MainWindowTest, CommandsOfLaterFeaturesStayDisabled) {
  MakeSet();
  auto window = Open();
  window->commands().UpdateStates();
  for (CommandId id : {CommandId::LookUp, CommandId::SearchAsYouType, CommandId::Fonts, CommandId::TypeColours, CommandId::Help, CommandId::EnglishCzech, CommandId::AddToTrainer, CommandId::GeneratedList, CommandId::SearchList, CommandId::SearchByType, CommandId::HistoryList, CommandId::NewPair, CommandId::EditPair, CommandId::DeletePair, CommandId::MovePairUp, CommandId::MovePairDown, CommandId::UndeletePair, CommandId::FindPhrases})
    EXPECT_TRUE(window->commands().Action(id)->isEnabled()) << Number(id);
  EXPECT_FALSE(window->commands().Action(CommandId::GermanCzech)->isEnabled());  // no German set here
}

}  // namespace
}  // namespace vokra

namespace vokra {
namespace {

// Pronunciation lines made up from the word, counted.
class CountedPronunciations : public SetCompanions {
 public:
  bool PronunciationLine(const std::string& phrase, const std::string&, std::string* line) override {
    ++asked;
    *line = "[" + phrase + "]";
    return true;
  }
  int asked = 0;
};

TEST_F(MainWindowTest, ThePronunciationLineRestsWhileTheFoundSentenceWindowIsOpen) {
  MakeSet();
  auto* pronunciations = new CountedPronunciations;
  engine_.ReplaceCompanions(std::unique_ptr<SetCompanions>(pronunciations));
  auto window = Open();
  Type(*window, QStringLiteral("dog"));
  Enter(*window);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->pronunciation().contains(QLatin1String("dog")); }, test::kPatienceMs));
  const QString before = window->pronunciation();
  bool opened = false;
  int askedWhileOpen = -1;
  QString shownWhileOpen;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    opened = dialog && dialog->objectName() == QLatin1String("findDialog");
    const int asked = pronunciations->asked;
    window->list()->SelectRow(window->list()->SelectedRow() + 1);  // dogma
    QTest::qWait(800);  // the input poll runs every 300 ms
    askedWhileOpen = pronunciations->asked - asked;
    shownWhileOpen = window->pronunciation();
    if (dialog) dialog->close();
  });
  window->commands().Run(CommandId::FindPhrases);  // the found-sentence window, modal
  EXPECT_TRUE(opened);
  EXPECT_EQ(askedWhileOpen, 0);
  EXPECT_EQ(shownWhileOpen, before);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->pronunciation().contains(QLatin1String("dogma")); }, test::kPatienceMs))
      << window->pronunciation().toStdString();
}

TEST_F(MainWindowTest, AWordNotFoundShowsNoPronunciationUntilTheSelectionMoves) {
  MakeSet();
  engine_.ReplaceCompanions(std::unique_ptr<SetCompanions>(new CountedPronunciations));
  auto window = Open();
  window->options().Set(MainOption::WordNotFound, false);  // no notice box
  Type(*window, QStringLiteral("dog"));
  Enter(*window);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->pronunciation().contains(QLatin1String("dog")); }, test::kPatienceMs));
  Type(*window, QStringLiteral("doxx"));  // the list stands at a neighbour
  Enter(*window);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->pronunciation().isEmpty(); }, test::kPatienceMs))
      << window->pronunciation().toStdString();
  window->list()->SelectRow(window->list()->SelectedRow() + 1);
  const QString moved = SelectedHeadword(*window);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->pronunciation().contains(moved); }, test::kPatienceMs))
      << window->pronunciation().toStdString();
}

TEST_F(MainWindowTest, EscapeEmptiesMinimisesOrCloses) {
  MakeSet();
  auto window = Open();
  Type(*window, QStringLiteral("dog"));
  QTest::keyClick(window->input(), Qt::Key_Escape);
  EXPECT_TRUE(window->input()->text().isEmpty());
  window->options().Set(MainOption::EscapeCloses, true);
  QTest::keyClick(window->input(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, SelectionFillsTheInputWhenAsked) {
  MakeSet();
  auto window = Open();
  window->commands().Run(CommandId::FillInputFromList);  // FillInputFromList on
  EXPECT_FALSE(window->options().On(MainOption::SearchAsYouType));
  Type(*window, QStringLiteral("cat"));
  Enter(*window);
  window->list()->SelectRow(2);
  EXPECT_EQ(window->input()->text(), QStringLiteral("dogma"));
  window->commands().Run(CommandId::SearchAsYouType);  // SearchAsYouType on switches it off again
  EXPECT_FALSE(window->options().On(MainOption::FillInputFromList));
  window->list()->SelectRow(1);
  EXPECT_EQ(window->input()->text(), QStringLiteral("dogma"));
}

TEST_F(MainWindowTest, HistoryPopupChoiceLooksTheWordUpAgain) {
  MakeSet();
  auto window = Open();
  for (const char* word : {"zebra", "house"}) {
    Type(*window, QString::fromLatin1(word));
    Enter(*window);
  }
  window->commands().Run(CommandId::HistoryPopup);
  auto* popup = window->findChild<QListWidget*>(QStringLiteral("historyPopup"));
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->count(), 2);
  EXPECT_EQ(popup->item(0)->text(), QStringLiteral("house"));
  emit popup->itemActivated(popup->item(1));
  EXPECT_FALSE(popup->isVisible());
  EXPECT_EQ(window->input()->text(), QStringLiteral("zebra"));
  EXPECT_EQ(Cell(*window, 0, WordListModel::Headword), QStringLiteral("zebra"));
}

TEST_F(MainWindowTest, ControlsHaveNamesAndTheListShowsItsCells) {
  MakeSet();
  auto window = Open();
  Type(*window, QStringLiteral("dog"));
  Enter(*window);
  for (QWidget* widget : {static_cast<QWidget*>(window->input()), static_cast<QWidget*>(window->list()),
                          window->findChild<QWidget*>(QStringLiteral("alphabetScale")),
                          window->findChild<QWidget*>(QStringLiteral("pronunciation")),
                          window->findChild<QWidget*>(QStringLiteral("entryCount"))}) {
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
  }
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window->list());
  ASSERT_NE(list, nullptr);
  QAccessibleTableInterface* table = list->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->columnCount(), 4);
  QAccessibleInterface* cell = table->cellAt(0, 1);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("pes"));
}

TEST(HelpPagesTest, LanguagePageThenCzechThenNothing) {
  test::ScratchDir dir;
  EXPECT_TRUE(HelpStartPage(dir.path(), "EN").empty());
  std::filesystem::create_directories(dir / "help/CZ");
  std::ofstream(dir / "help/CZ/index.html") << "<p>ahoj</p>";
  EXPECT_EQ(HelpStartPage(dir.path(), "EN"), dir / "help/CZ/index.html");
  std::filesystem::create_directories(dir / "help/EN");
  std::ofstream(dir / "help/EN/index.html") << "<p>hello</p>";
  EXPECT_EQ(HelpStartPage(dir.path(), "EN"), dir / "help/EN/index.html");
}

}  // namespace
}  // namespace vokra
