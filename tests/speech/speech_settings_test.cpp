#include "speech/speech_settings.h"

#include <gtest/gtest.h>

namespace vokra {
namespace {

TEST(SpeechSettings, ModesExcludeEachOther) {
  SpeechSettings settings;
  ASSERT_TRUE(ApplySpeechSetting(32907, settings));  // BORN
  EXPECT_TRUE(settings.born);
  ApplySpeechSetting(32913, settings);  // MIXED
  EXPECT_FALSE(settings.born);
  EXPECT_TRUE(settings.mixed);
  ApplySpeechSetting(32914, settings);  // SYNT
  EXPECT_FALSE(settings.mixed);
  EXPECT_TRUE(settings.synt);
  ApplySpeechSetting(32914, settings);  // SYNT again: no mode
  EXPECT_FALSE(settings.born || settings.mixed || settings.synt);
}

TEST(SpeechSettings, SpeakersAndFamilies) {
  SpeechSettings settings;
  ApplySpeechSetting(32911, settings);
  EXPECT_EQ(settings.speaker, 3);
  EXPECT_TRUE(IsSpeechSettingChecked(32911, settings));
  EXPECT_FALSE(IsSpeechSettingChecked(32909, settings));
  const struct {
    int id, family;
  } families[] = {{32915, 1}, {32925, 11}, {32926, 16}, {32927, 21}, {32929, 26}};
  for (const auto& f : families) {
    ApplySpeechSetting(f.id, settings);
    EXPECT_EQ(settings.family, f.family);
    EXPECT_TRUE(IsSpeechSettingChecked(f.id, settings));
    EXPECT_EQ(settings.AgentVoiceCode(), f.family * 256 + 3);
  }
  ApplySpeechSetting(32929, settings);  // the same family again
  EXPECT_EQ(settings.family, 0);
  for (int id : {32928, 32908, 32930, 32901, 1201})
    EXPECT_FALSE(IsSpeechSettingCommand(id)) << id;
  EXPECT_EQ(SpeakCommandOf(32901), SpeakCommand::Input);
  EXPECT_EQ(SpeakCommandOf(32829), SpeakCommand::ListWord);
  EXPECT_EQ(SpeakCommandOf(1201), SpeakCommand::ListWord);
  EXPECT_FALSE(SpeakCommandOf(32909));
}

}  // namespace
}  // namespace vokra
