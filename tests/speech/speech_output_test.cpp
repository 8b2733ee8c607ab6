// The speech output with the real plugins: which voice speaks which text in
// each mode, and the hand-over from the per-language voice to the synthetic
// one. The plugins capture instead of playing, so no sound device is needed.
#include "speech/speech_output.h"

#include <gtest/gtest.h>

#include "platform/folders.h"
#include "speech/speech_capture.h"

namespace vokra {
namespace {

using test::FakeSpeechHost;
using test::SpeechCapture;
using test::SpokenLine;

class SpeechOutputTest : public ::testing::Test {
 protected:
  explicit SpeechOutputTest(bool paced = false) : capture_(paced) {
    SetProgramFolder(VOKRA_PLUGIN_DIR);
    libraries_.LoadSpeechLibraries();
  }
  ~SpeechOutputTest() override { SetProgramFolder({}); }

  SpeechCapture capture_;
  SpeechLibraries libraries_;
  FakeSpeechHost host_;
  SpeechOutput speech_{libraries_, host_};
};

struct ModeCase {
  const char* name;
  bool born, mixed, synt;
  int speaker, family, language;
  bool fromInput;
  const char* text;  // the input, or the selected list word
  const char* channel;  // who speaks first ("" nobody)
  const char* voice;
  const char* spoken;   // UTF-8
};

const ModeCase kModeCases[] = {
    {"no mode: synthetic, even with speaker 0", false, false, false, 0, 0, 2, true, "dog", "cagent",
     "en-us", "dog"},
    {"synthetic family 3 speaker 2", false, false, true, 2, 3, 2, true, "dog", "cagent", "de+f2", "dog"},
    {"synthetic family 26 speaker 4", false, false, true, 4, 26, 2, true, "dog", "cagent", "fi+f4", "dog"},
    {"synthetic gets a list word whole", false, false, true, 1, 0, 2, false, "dog [dog]", "cagent",
     "en-us+m3", "dog [dog]"},
    {"per-language voice cuts a list word at its bracket", true, false, false, 0, 0, 2, false,
     "dog [dog]", "cdv32", "en-us", "dog "},
    {"per-language voice cuts at a parenthesis", false, true, false, 1, 0, 2, false, "run (ran)",
     "cdv32", "en-us", "run "},
    {"per-language voice speaks the input as typed", true, false, false, 0, 0, 2, true, "dog (x)",
     "cdv32", "en-us", "dog (x)"},
    {"German dictionary, German voice", true, false, false, 0, 0, 3, true, "Stra\xDF" "e", "cdv32", "de",
     "Straße"},
    {"Russian dictionary, Russian voice, Cyrillic code page", true, false, false, 0, 0, 4, true,
     "\xF1\xEE\xE1\xE0\xEA\xE0", "cdv32", "ru", "собака"},
    {"Slovak dictionary has no per-language voice: mixed goes synthetic", false, true, false, 1, 8, 8,
     true, "pes", "cagent", "cs+m3", "pes"},
    {"Slovak dictionary in mode BORN: silence", true, false, false, 1, 0, 8, true, "pes", "", "", ""},
    {"list word with a bracket first: nothing for the per-language voice", true, false, false, 0, 0, 2,
     false, "[dog]", "", "", ""},
};

TEST_F(SpeechOutputTest, EachModeSpeaksWithItsVoice) {
  for (const ModeCase& c : kModeCases) {
    SCOPED_TRACE(c.name);
    SpeechCapture capture;
    speech_.Settings() = {c.born, c.mixed, c.synt, c.speaker, c.family};
    host_.languageNumber = c.language;
    host_.input = c.fromInput ? c.text : "";
    host_.selectedWord = c.fromInput ? std::nullopt : std::optional<std::string>(c.text);
    speech_.Speak(c.fromInput);
    const std::vector<SpokenLine> spoken = capture.Spoken();
    if (!*c.channel) {
      EXPECT_TRUE(spoken.empty());
      continue;
    }
    ASSERT_FALSE(spoken.empty());
    EXPECT_EQ(spoken[0].channel, c.channel);
    EXPECT_EQ(spoken[0].voice, c.voice);
    EXPECT_EQ(spoken[0].text, c.spoken);
    const auto ends = capture.WaitForEnds(1);
    ASSERT_EQ(ends.count(spoken[0].number), 1u);
    EXPECT_GT(ends.at(spoken[0].number).samples, 1000) << "no sound was made";
  }
}

TEST_F(SpeechOutputTest, MixedHandsTheRestToTheSyntheticVoice) {
  speech_.Settings() = {false, true, false, 1, 0};
  // "the Dvořák", code page 1250: the English voice stops at the Czech word.
  host_.input = "the Dvo\xF8\xE1k";
  speech_.Speak(true);
  EXPECT_EQ(speech_.LastText(), host_.input);
  ASSERT_EQ(capture_.Spoken().size(), 1u);
  EXPECT_EQ(capture_.Spoken()[0].text, "the ");

  const std::optional<int> position = host_.WaitForBreak();
  ASSERT_TRUE(position);
  EXPECT_EQ(*position, 4);
  speech_.OnSpeechBreak(*position);
  ASSERT_EQ(capture_.Spoken().size(), 2u);
  EXPECT_EQ(capture_.Spoken()[1].channel, "cagent");
  EXPECT_EQ(capture_.Spoken()[1].voice, "en-us+m3");
  EXPECT_EQ(capture_.Spoken()[1].text, "Dvořák");
  EXPECT_TRUE(speech_.LastText().empty());
}

TEST_F(SpeechOutputTest, HandOverTurnsGraveAccentsAcute) {
  speech_.Settings() = {false, true, false, 2, 0};
  host_.input = "cr\xE8me";  // the grave e of Western text
  speech_.Speak(true);
  const std::optional<int> position = host_.WaitForBreak();
  ASSERT_TRUE(position);
  EXPECT_EQ(*position, 0);
  speech_.OnSpeechBreak(*position);
  ASSERT_EQ(capture_.Spoken().size(), 2u);
  EXPECT_EQ(capture_.Spoken()[0].text, "");
  EXPECT_EQ(capture_.Spoken()[1].text, "créme");
}

TEST_F(SpeechOutputTest, TextSpokenToItsEndHandsNothingOver) {
  speech_.Settings() = {false, true, false, 1, 0};
  host_.input = "dog";
  speech_.Speak(true);
  const std::optional<int> position = host_.WaitForBreak();
  ASSERT_TRUE(position);
  EXPECT_EQ(*position, 3);
  speech_.OnSpeechBreak(*position);
  EXPECT_EQ(capture_.Spoken().size(), 1u);
  EXPECT_TRUE(speech_.LastText().empty());
}

TEST_F(SpeechOutputTest, BreakRules) {
  struct Case {
    const char* name;
    bool born;
    int speaker;
    int position;
    bool handsOver;
    bool keepsText;
  } cases[] = {
      {"position inside the text", false, 1, 2, true, false},
      {"position at the end", false, 1, 5, false, false},
      {"position past the end", false, 4, 9, false, false},
      {"negative position", false, 1, -1, false, false},
      {"speaker 0 keeps the text", false, 0, 2, false, true},
      {"speaker 5 keeps the text", false, 5, 2, false, true},
      {"mode BORN empties the text", true, 1, 2, false, false},
  };
  host_.input = "hello";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpeechCapture capture;
    speech_.Settings() = {false, true, false, 1, 0};
    speech_.Speak(true);
    ASSERT_TRUE(host_.WaitForBreak());
    speech_.Settings().born = c.born;
    speech_.Settings().speaker = c.speaker;
    speech_.OnSpeechBreak(c.position);
    const auto spoken = capture.Spoken();
    EXPECT_EQ(spoken.size(), c.handsOver ? 2u : 1u);
    if (c.handsOver) {
      EXPECT_EQ(spoken.back().text, "llo");
    }
    EXPECT_EQ(speech_.LastText().empty(), !c.keepsText);
  }
}

TEST_F(SpeechOutputTest, ListWordWithoutSelectionOnlyFocusesTheInput) {
  for (bool born : {true, false}) {
    speech_.Settings() = {born, false, !born, 1, 0};
    host_.selectedWord.reset();
    const int focus = host_.focusCount;
    speech_.Speak(false);
    EXPECT_EQ(host_.focusCount, focus + 1);
  }
  EXPECT_TRUE(capture_.Spoken().empty());
}

TEST_F(SpeechOutputTest, PerLanguageVoicePutsTheInputSelectionBack) {
  speech_.Settings() = {true, false, false, 0, 0};
  host_.input = "dog";
  host_.selection = {1, 2};
  speech_.Speak(true);
  ASSERT_TRUE(host_.restoredSelection);
  EXPECT_EQ(host_.restoredSelection->start, 1);
  EXPECT_EQ(host_.restoredSelection->end, 2);
}

TEST_F(SpeechOutputTest, NoDictionaryNoSpeech) {
  host_.dictionaryOpen = false;
  host_.input = "dog";
  speech_.Speak(true);
  EXPECT_TRUE(capture_.Spoken().empty());
}

TEST_F(SpeechOutputTest, LongAndForeignInputIsSpoken) {
  speech_.Settings() = {false, false, true, 0, 0};
  // 240 characters, with code page bytes no letter of any language uses
  // (undefined 0x81, 0x98) and "?" where the input box had characters the
  // code page lacks.
  std::string input;
  while (input.size() < 240) input += "word \x81\x98? ";
  input.resize(240);
  host_.input = input;
  speech_.Speak(true);
  ASSERT_EQ(capture_.Spoken().size(), 1u);
  EXPECT_EQ(capture_.Spoken()[0].text.substr(0, 5), "word ");
  const auto ends = capture_.WaitForEnds(1);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_GT(ends.begin()->second.samples, 22050) << "240 characters last seconds";
}

// The capture takes as long as playing would, so a second request comes
// while the first is still being spoken.
class SpeechWhileSpeakingTest : public SpeechOutputTest {
 protected:
  SpeechWhileSpeakingTest() : SpeechOutputTest(true) {}
};

TEST_F(SpeechWhileSpeakingTest, MixedSpeaksSyntheticallyWhileTheVoiceIsBusy) {
  speech_.Settings() = {false, true, false, 1, 0};
  host_.input = "a long sentence for the voice to say";
  speech_.Speak(true);
  host_.input = "dog";
  speech_.Speak(true);
  const auto spoken = capture_.Spoken();
  ASSERT_EQ(spoken.size(), 2u);
  EXPECT_EQ(spoken[0].channel, "cdv32");
  EXPECT_EQ(spoken[1].channel, "cagent");
  EXPECT_EQ(spoken[1].text, "dog");
}

TEST_F(SpeechWhileSpeakingTest, BornSaysNothingWhileTheVoiceIsBusy) {
  speech_.Settings() = {true, false, false, 1, 0};
  host_.input = "a long sentence for the voice to say";
  speech_.Speak(true);
  host_.input = "dog";
  speech_.Speak(true);
  EXPECT_EQ(capture_.Spoken().size(), 1u);
}

TEST_F(SpeechWhileSpeakingTest, ClosingWhileSpeakingStopsQuietly) {
  libraries_.FreeSpeechLibraries();
  SpeechLibraries libraries;
  libraries.LoadSpeechLibraries();
  FakeSpeechHost host;
  host.input = "a long sentence for the voice to say";
  {
    SpeechOutput speech(libraries, host);
    speech.Settings() = {false, true, false, 1, 0};
    speech.Speak(true);
    speech.Settings() = {false, false, true, 1, 0};
    speech.Speak(true);
  }
  // Freeing waits for the voices' threads: what was cut off is logged now.
  libraries.FreeSpeechLibraries();
  for (const auto& [number, end] : capture_.WaitForEnds(0)) EXPECT_EQ(end.state, "stopped");
  EXPECT_EQ(host.BreakCount(), 0u);
}

}  // namespace
}  // namespace vokra
