// Pictures of the window for the README: each visual style in Czech and
// each interface language in the default style, over the full dictionary.
// Runs only when VOKRA_SCREENSHOTS names the output folder and
// VOKRA_SCREENSHOT_DATA the folder holding ENCZ.DBF.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "app/main_window.h"
#include "app/skins.h"
#include "dictionary/set/dict_engine.h"
#include "platform/message_sink.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "support/fixtures.h"
#include "text/codepage.h"

namespace vokra {
namespace {

TEST(ScreenshotTest, EachStyleAndLanguage) {
  const char* out = std::getenv("VOKRA_SCREENSHOTS");
  const char* data = std::getenv("VOKRA_SCREENSHOT_DATA");
  if (!out || !data) GTEST_SKIP() << "VOKRA_SCREENSHOTS and VOKRA_SCREENSHOT_DATA not set";
  test::ScratchDir dir;
  const std::filesystem::path saved = Profile().path();
  Profile().setPath(dir / "vokra.INI");
  RecordingMessageSink sink;
  SetMessages(&sink);
  setenv("VOKRADIR", data, 1);
  std::filesystem::create_directories(out);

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
  unsetenv("VOKRADIR");
  SetMessages(nullptr);
  Profile().setPath(saved);
}

}  // namespace
}  // namespace vokra
