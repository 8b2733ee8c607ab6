// After the Dictionary menu switches sets, the window's speech and phrase
// search work on the set now open: the German set speaks with the German
// voice and searches the German phrase tables, and switching back returns
// to the English ones (the keyboard sides are checked in
// keyboard_filter_test.cpp).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "app/main_window.h"
#include "dictionary/phrase/phrase_table_writer.h"
#include "platform/folders.h"
#include "presentation/ui/find_view.h"
#include "small_set.h"
#include "speech/speech_capture.h"
#include "speech/speech_libraries.h"

namespace vokra {
namespace {

class DictionarySwitchTest : public test::SmallSetTest {
 protected:
  void SetUp() override {
    MakeSetOf({{"dog", "pes"}});
    test::SetShape german;
    german.name = "DECZ";
    CDictEngine writer;
    ASSERT_TRUE(writer.OpenSet("DE", test::CreateSet(dir_.path(), german), 0, 0));
    ASSERT_GT(test::AddPair(writer, "Hund", "pes", "n"), 0);
    writer.CloseSet();
    SetProgramFolder(VOKRA_PLUGIN_DIR);
    ProcessSpeechLibraries().LoadSpeechLibraries();
    SetProgramFolder({});
    window_ = Open();
    // "pes štěká" in code page 1250.
    ASSERT_EQ(WritePhraseTables(engine_.Context(), dir_.path(), "EN", {{"the dog barks", "pes \x9at\xec" "k\xe1"}}), 0);
    ASSERT_EQ(WritePhraseTables(engine_.Context(), dir_.path(), "DE", {{"der Hund bellt", "pes \x9at\xec" "k\xe1"}}), 0);
    window_->commands().Run(CommandId::MixedVoice);  // the language's own voice
  }
  void TearDown() override {
    window_.reset();
    ProcessSpeechLibraries().FreeSpeechLibraries();
  }

  // Speaks `word` from the input box; the voice that said it.
  std::string VoiceSaying(const char* word) {
    window_->input()->setText(QString::fromUtf8(word));
    window_->commands().Run(CommandId::SpeakInput);
    const auto spoken = capture_.Spoken();
    if (spoken.empty() || spoken.back().text != word) return "(nothing said)";
    return spoken.back().voice;
  }

  // The found-sentence window's text for `word` typed into the input box.
  std::string FoundText(const char* word) {
    window_->input()->setText(QString::fromUtf8(word));
    std::string text = "(no window)";
    QTimer::singleShot(0, [&] {
      if (FindView* view = FindView::Current()) {
        QAccessibleTextInterface* read = QAccessible::queryAccessibleInterface(view)->textInterface();
        text = read->text(0, read->characterCount()).toStdString();
      }
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    window_->commands().Run(CommandId::FindPhrases);
    return text;
  }

  test::SpeechCapture capture_;
  std::unique_ptr<MainWindow> window_;
};

TEST_F(DictionarySwitchTest, SpeechAndPhraseSearchFollowTheSet) {
  EXPECT_EQ(VoiceSaying("dog"), "en-us");
  EXPECT_NE(FoundText("dog").find("the dog barks"), std::string::npos);

  window_->SwitchDictionary("DE");
  ASSERT_EQ(engine_.LanguageNumber(), 3);
  EXPECT_EQ(VoiceSaying("Hund"), "de");
  const std::string german = FoundText("Hund");
  EXPECT_NE(german.find("der Hund bellt"), std::string::npos) << german;
  EXPECT_EQ(german.find("barks"), std::string::npos) << german;

  window_->SwitchDictionary("EN");
  EXPECT_EQ(VoiceSaying("dog"), "en-us");
  EXPECT_NE(FoundText("dog").find("the dog barks"), std::string::npos);
}

}  // namespace
}  // namespace vokra
