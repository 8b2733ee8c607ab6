// The speech commands of the main window with the real plugins, which
// capture instead of playing: the menu commands and the input box's
// Ctrl+T and Ctrl+R, and the per-language voice's report reaching the
// window through its event queue.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "app/main_window.h"
#include "app/qt_text.h"
#include "small_set.h"
#include "dictionary/dict_test_set.h"
#include "platform/folders.h"
#include "platform/messages.h"
#include "platform/settings/settings_keys.h"
#include "speech/speech_capture.h"
#include "speech/speech_libraries.h"
#include "text/codepage.h"

namespace vokra {
namespace {

class MainWindowSpeechTest : public test::SmallSetTest {
 protected:
  void SetUp() override {
    MakeSetOf({{"dog", "pes"}});
    SetProgramFolder(VOKRA_PLUGIN_DIR);
    ProcessSpeechLibraries().LoadSpeechLibraries();
    SetProgramFolder({});
    window_ = Open();
  }
  void TearDown() override {
    window_.reset();
    ProcessSpeechLibraries().FreeSpeechLibraries();
  }

  void TypeAndLookUp(const char* text) {
    window_->input()->setText(QString::fromUtf8(text));
    QTest::keyClick(window_->input(), Qt::Key_Return);
  }
  // Lets the window's queue run until the capture holds `count` utterances.
  std::vector<test::SpokenLine> WaitForSpoken(std::size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (capture_.Spoken().size() < count && std::chrono::steady_clock::now() < deadline) {
      QApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return capture_.Spoken();
  }

  test::SpeechCapture capture_;
  std::unique_ptr<MainWindow> window_;
};

TEST_F(MainWindowSpeechTest, CommandsAndShortcutsSpeak) {
  TypeAndLookUp("dog");
  CommandTable& commands = window_->commands();
  commands.UpdateStates();
  for (CommandId id : {CommandId::SpeakInput, CommandId::SpeakListWord, CommandId::RecordedVoice, CommandId::MixedVoice, CommandId::SyntheticVoice, CommandId::Speaker1, CommandId{32915}, CommandId{32929}})
    EXPECT_TRUE(commands.Action(id)->isEnabled()) << Number(id);

  commands.Run(CommandId::SyntheticVoice);  // synthetic voice only
  commands.Run(CommandId{32918});  // family 4
  commands.Run(CommandId::Speaker2);  // speaker 2
  commands.UpdateStates();
  EXPECT_TRUE(commands.Action(CommandId::SyntheticVoice)->isChecked());
  EXPECT_TRUE(commands.Action(CommandId{32918})->isChecked());
  EXPECT_EQ(GetSetting(Setting::Synt), 1);
  EXPECT_EQ(GetSetting(Setting::Tts), 4);
  EXPECT_EQ(GetSetting(Setting::Speaker), 2);

  // Shortcuts of the input box work while it has the focus.
  QApplication::setActiveWindow(window_.get());
  window_->input()->setFocus();
  QTest::keyClick(window_->input(), Qt::Key_T, Qt::ControlModifier);  // the input
  window_->input()->clear();
  QTest::keyClick(window_->input(), Qt::Key_R, Qt::ControlModifier);  // the list word
  const auto spoken = capture_.Spoken();
  ASSERT_EQ(spoken.size(), 2u);
  EXPECT_EQ(spoken[0].voice, "fr+f2");
  EXPECT_EQ(spoken[0].text, "dog");
  EXPECT_EQ(spoken[1].text, "dog");  // the selected row: the input is empty
}

TEST_F(MainWindowSpeechTest, MixedHandsOverThroughTheWindowQueue) {
  TypeAndLookUp("dog");
  window_->commands().Run(CommandId::MixedVoice);  // per-language voice, synthetic for the rest
  window_->commands().Run(CommandId::Speaker1);  // speaker 1
  window_->input()->setText(QString::fromUtf8("the Dvořák"));
  window_->commands().Run(CommandId::SpeakInput);
  const auto spoken = WaitForSpoken(2);
  ASSERT_EQ(spoken.size(), 2u);
  EXPECT_EQ(spoken[0].channel, "cdv32");
  EXPECT_EQ(spoken[0].text, "the ");
  EXPECT_EQ(spoken[1].channel, "cagent");
  EXPECT_EQ(spoken[1].text, "Dvořák");
}

TEST_F(MainWindowSpeechTest, TheFirstWordSpokenLoadsThePlugins) {
  ProcessSpeechLibraries().FreeSpeechLibraries();  // as the window starts: nothing loaded
  TypeAndLookUp("dog");
  SetProgramFolder(VOKRA_PLUGIN_DIR);
  window_->commands().Run(CommandId::SpeakInput);
  SetProgramFolder({});
  const std::vector<test::SpokenLine> spoken = WaitForSpoken(1);
  ASSERT_EQ(spoken.size(), 1u);
  EXPECT_EQ(spoken[0].text, "dog");
}

TEST_F(MainWindowSpeechTest, ClosingWhileSpeakingIsQuiet) {
  setenv("VOKRA_SPEECH_CAPTURE_PACED", "1", 1);
  TypeAndLookUp("dog");
  window_->commands().Run(CommandId::MixedVoice);
  window_->commands().Run(CommandId::Speaker1);
  window_->input()->setText(QStringLiteral("a sentence that takes a while to say"));
  window_->commands().Run(CommandId::SpeakInput);
  window_.reset();
  ProcessSpeechLibraries().FreeSpeechLibraries();
  QApplication::processEvents();
  EXPECT_EQ(capture_.Spoken().size(), 1u);
}

// Without a sound device speech stays silent and the status bar says why,
// once a run.
TEST_F(MainWindowSpeechTest, WithoutASoundDeviceTheStatusBarSaysWhyOnce) {
  test::ScratchDir dir;
  std::ofstream(dir / "alsa.conf") << "\n";
  unsetenv("VOKRA_SPEECH_CAPTURE");
  setenv("ALSA_CONFIG_PATH", (dir / "alsa.conf").c_str(), 1);
  setenv("PULSE_SERVER", ("unix:" + (dir / "no-server").string()).c_str(), 1);
  auto waitFor = [](const std::function<bool()>& done, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      QApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  };
  TypeAndLookUp("dog");
  QStatusBar* status = window_->statusBar();
  ASSERT_FALSE(Msg(495001).isEmpty());
  window_->commands().Run(CommandId::SpeakInput);
  waitFor([&] { return status->currentMessage() == Msg(495001); }, 20);
  EXPECT_EQ(status->currentMessage(), Msg(495001));
  status->clearMessage();
  window_->commands().Run(CommandId::SpeakInput);
  waitFor([] { return false; }, 3);
  EXPECT_TRUE(status->currentMessage().isEmpty()) << "told once";
  unsetenv("ALSA_CONFIG_PATH");
  unsetenv("PULSE_SERVER");
}

}  // namespace
}  // namespace vokra
