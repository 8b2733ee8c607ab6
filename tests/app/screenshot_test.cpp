// Pictures of the window for the README: each visual style in Czech and
// each interface language in the default style, over the full dictionary;
// the dark style in every list, the Voice sub-menu and the help window
// where it opens; the entries of a few words whose rows the maker cleans
// and orders (content-*.png: run it over an older set into another folder
// to compare).
// Runs only when VOKRA_SCREENSHOTS names the output folder and
// VOKRA_SCREENSHOT_DATA the folder holding ENCZ.DBF.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QPixmap>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "app/help_window.h"
#include "app/main_window.h"
#include "app/results_window.h"
#include "app/skins.h"
#include "dictionary/set/dict_engine.h"
#include "platform/message_sink.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "presentation/ui/find_dialog.h"
#include "support/desktop_picture.h"
#include "support/fixtures.h"
#include "text/codepage.h"
#include "when_open.h"

namespace vokra {
namespace {

// The window's surroundings for a picture, when VOKRA_SCREENSHOTS and
// VOKRA_SCREENSHOT_DATA are both set: a profile of its own, the messages
// recorded, the set of VOKRA_SCREENSHOT_DATA; put back as they were at the end.
class ScreenshotSession {
 public:
  ScreenshotSession() : out(std::getenv("VOKRA_SCREENSHOTS")), data_(std::getenv("VOKRA_SCREENSHOT_DATA")) {
    if (!ready()) return;
    saved_ = Profile().path();
    Profile().setPath(dir_ / "vokra.INI");
    SetMessages(&sink_);
    setenv("VOKRADIR", data_, 1);
    std::filesystem::create_directories(out);
  }
  ~ScreenshotSession() {
    if (!ready()) return;
    unsetenv("VOKRADIR");
    SetMessages(nullptr);
    Profile().setPath(saved_);
  }
  bool ready() const { return out && data_; }

  const char* const out;  // the folder the pictures go to

 private:
  const char* const data_;
  test::ScratchDir dir_;
  std::filesystem::path saved_;
  RecordingMessageSink sink_;
};

constexpr const char* kNotSet = "VOKRA_SCREENSHOTS and VOKRA_SCREENSHOT_DATA not set";

TEST(ScreenshotTest, EachStyleAndLanguage) {
  ScreenshotSession session;
  if (!session.ready()) GTEST_SKIP() << kNotSet;
  const char* out = session.out;

  struct Shot {
    const char* catalog;
    int skin;
  };
  std::vector<Shot> shots;
  for (int skin = 0; skin < kSkinCount; ++skin) shots.push_back({"CZ", skin});
  for (const char* catalog : {"EN", "DE", "SK"})
    if (std::filesystem::exists(CatalogFile(catalog))) shots.push_back({catalog, kDefaultSkin});

  for (const Shot& shot : shots) {
    LoadInterfaceLanguage(shot.catalog, [](const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); });
    Profile().WriteProfileInt("Options", "SKIN", shot.skin);
    ASSERT_TRUE(ApplySkin(shot.skin));
    CDictEngine engine;
    MainWindowStart start;
    start.languageCode = "EN";
    start.word = "dog";
    MainWindow window(engine, start);
    window.resize(720, 520);
    window.show();
    window.Started();
    QTest::qWait(400);  // one input poll: status panes filled
    const std::string name = std::string(out) + "/vokra-" + shot.catalog + "-style" + std::to_string(shot.skin) + ".png";
    EXPECT_TRUE(window.grab().save(QString::fromStdString(name)));
    window.close();
  }
  ApplySkin(kDefaultSkin);
}

TEST(ScreenshotTest, DictionaryContent) {
  ScreenshotSession session;
  if (!session.ready()) GTEST_SKIP() << kNotSet;
  const char* out = session.out;
  LoadInterfaceLanguage("EN", [](const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); });
  ASSERT_TRUE(ApplySkin(kDefaultSkin));
  const struct {
    const char* word;
    int direction;
  } words[] = {{"rich", 0}, {"money", 0}, {"be", 0}, {"slovo", 1}};
  for (const auto& shown : words) {
    CDictEngine engine;
    MainWindowStart start;
    start.languageCode = "EN";
    start.direction = shown.direction;
    start.word = shown.word;
    MainWindow window(engine, start);
    window.resize(560, 420);
    window.show();
    window.Started();
    QTest::qWait(400);  // one input poll: the pronunciation line filled
    const std::string name = std::string(out) + "/content-" + shown.word + ".png";
    EXPECT_TRUE(window.grab().save(QString::fromStdString(name)));
    window.close();
  }
}

TEST(ScreenshotTest, DarkListsVoiceMenuAndHelpPlace) {
  ScreenshotSession session;
  if (!session.ready()) GTEST_SKIP() << kNotSet;
  const char* out = session.out;
  LoadInterfaceLanguage("EN", [](const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); });
  auto save = [out](const QImage& image, const char* name) {
    EXPECT_TRUE(image.save(QString::fromStdString(std::string(out) + "/" + name)));
  };
  ASSERT_TRUE(ApplySkin(kDefaultSkin));
  CDictEngine engine;
  MainWindowStart start;
  start.languageCode = "EN";
  start.word = "house";
  MainWindow window(engine, start);
  window.resize(560, 420);
  window.move(20, 20);
  window.show();
  window.Started();
  QTest::qWait(400);

  // The dark style chosen from the default one: the word list, the result
  // list and the found sentences.
  window.commands().Run(CommandId::DarkStyle);
  QTest::qWait(100);
  test::WhenOpen<ResultsWindow>([&](ResultsWindow& results) {
    results.move(window.frameGeometry().right() - 200, window.y() + 120);
    QTest::qWait(100);
    save(test::DesktopPicture({&window, &results}), "dark-EN-result-list.png");
    results.reject();
  });
  window.commands().Run(CommandId::SearchList);
  test::WhenOpen<FindDialog>([&](FindDialog& sentences) {
    sentences.resize(520, 300);
    sentences.move(window.frameGeometry().right() - 240, window.y() + 160);
    QTest::qWait(200);
    save(test::DesktopPicture({&window, &sentences}), "dark-EN-found-sentences.png");
    sentences.reject();
  });
  window.commands().Run(CommandId::FindPhrases);
  window.commands().Run(CommandId::DefaultStyle);
  QTest::qWait(100);

  // Options → Speech → Voice, each sub-menu opened from its item, Voice 3 chosen.
  window.commands().Run(CommandId{32917});
  auto* options = window.findChild<QMenu*>(QStringLiteral("menu11704"));
  auto* speech = window.findChild<QMenu*>(QStringLiteral("menu483001"));
  auto* voices = window.findChild<QMenu*>(QStringLiteral("menu483000"));
  ASSERT_TRUE(options && speech && voices);
  ASSERT_TRUE(options->actions().contains(speech->menuAction())) << "Speech is an item of Options";
  ASSERT_TRUE(speech->actions().contains(voices->menuAction())) << "Voice is an item of Speech";
  options->popup(window.mapToGlobal(QPoint(120, 0)));
  QTest::qWait(100);
  auto openFrom = [](QMenu* parent, QMenu* sub) {
    parent->setActiveAction(sub->menuAction());
    QTest::qWait(100);
    sub->popup(parent->geometry().topRight() + QPoint(0, parent->actionGeometry(sub->menuAction()).top()));
    QTest::qWait(100);
  };
  openFrom(options, speech);
  openFrom(speech, voices);
  save(test::DesktopPicture({&window, options, speech, voices}), "voice-menu-EN.png");
  voices->hide();
  speech->hide();
  options->hide();
  window.commands().Run(CommandId{32917});

  // F1 with the main window at the screen's right edge: the help window
  // opens whole on the screen.
  const QRect screen = window.screen()->availableGeometry();
  window.move(screen.right() - window.frameGeometry().width() - 10, screen.top() + 30);
  QTest::qWait(50);
  window.commands().Run(CommandId::Help);
  if (HelpWindow* help = HelpWindow::Current()) {
    QTest::qWait(200);
    save(test::DesktopPicture({&window, help}, window.screen()->geometry()), "help-placed-EN.png");
    help->close();
  }
  window.close();
}

}  // namespace
}  // namespace vokra
