#include "speech/speech_settings.h"

#include <array>

#include "platform/settings/settings_keys.h"

namespace vokra {

namespace {

struct ModeCommand {
  int id;
  SpeechMode mode;
};
constexpr std::array<ModeCommand, 3> kModeCommands{
    {{32907, SpeechMode::Born}, {32913, SpeechMode::Mixed}, {32914, SpeechMode::Synt}}};

constexpr int kFirstSpeakerCommand = 32909;  // speakers 1..4
constexpr int kSpeakerCount = 4;

struct FamilyCommand {
  int id;
  int family;
};
constexpr std::array<FamilyCommand, 14> kFamilyCommands{{{32915, 1},
                                                         {32916, 2},
                                                         {32917, 3},
                                                         {32918, 4},
                                                         {32919, 5},
                                                         {32920, 6},
                                                         {32921, 7},
                                                         {32922, 8},
                                                         {32923, 9},
                                                         {32924, 10},
                                                         {32925, 11},
                                                         {32926, 16},
                                                         {32927, 21},
                                                         {32929, 26}}};

const ModeCommand* ModeCommandOf(int id) {
  for (const ModeCommand& command : kModeCommands)
    if (command.id == id) return &command;
  return nullptr;
}

const FamilyCommand* FamilyCommandOf(int id) {
  for (const FamilyCommand& command : kFamilyCommands)
    if (command.id == id) return &command;
  return nullptr;
}

int SpeakerOf(int id) {
  const int speaker = id - kFirstSpeakerCommand + 1;
  return speaker >= 1 && speaker <= kSpeakerCount ? speaker : 0;
}

}  // namespace

bool SpeechSettings::IsOn(SpeechMode mode) const {
  switch (mode) {
    case SpeechMode::Born: return born;
    case SpeechMode::Mixed: return mixed;
    case SpeechMode::Synt: return synt;
  }
  return false;
}

void SpeechSettings::ToggleMode(SpeechMode mode) {
  const bool on = !IsOn(mode);
  born = on && mode == SpeechMode::Born;
  mixed = on && mode == SpeechMode::Mixed;
  synt = on && mode == SpeechMode::Synt;
}

void SpeechSettings::ToggleFamily(int value) { family = family == value ? 0 : value; }

SpeechSettings SpeechSettings::Read() {
  SpeechSettings settings;
  settings.born = GetSetting(Setting::Born) != 0;
  settings.mixed = GetSetting(Setting::Mixed) != 0;
  settings.synt = GetSetting(Setting::Synt) != 0;
  settings.speaker = GetSetting(Setting::Speaker);
  settings.family = GetSetting(Setting::Tts);
  return settings;
}

void SpeechSettings::Write() const {
  PutSetting(Setting::Speaker, speaker);
  PutSetting(Setting::Born, born ? 1 : 0);
  PutSetting(Setting::Synt, synt ? 1 : 0);
  PutSetting(Setting::Mixed, mixed ? 1 : 0);
  PutSetting(Setting::Tts, family);
}

std::optional<SpeakCommand> SpeakCommandOf(int commandId) {
  if (commandId == 32901) return SpeakCommand::Input;
  if (commandId == 1201 || commandId == 32829) return SpeakCommand::ListWord;
  return std::nullopt;
}

bool ApplySpeechSetting(int commandId, SpeechSettings& settings) {
  if (const ModeCommand* command = ModeCommandOf(commandId)) {
    settings.ToggleMode(command->mode);
    return true;
  }
  if (const int speaker = SpeakerOf(commandId)) {
    settings.speaker = speaker;
    return true;
  }
  if (const FamilyCommand* command = FamilyCommandOf(commandId)) {
    settings.ToggleFamily(command->family);
    return true;
  }
  return false;
}

bool IsSpeechSettingChecked(int commandId, const SpeechSettings& settings) {
  if (const ModeCommand* command = ModeCommandOf(commandId)) return settings.IsOn(command->mode);
  if (const int speaker = SpeakerOf(commandId)) return settings.speaker == speaker;
  if (const FamilyCommand* command = FamilyCommandOf(commandId))
    return settings.family == command->family;
  return false;
}

bool IsSpeechSettingCommand(int commandId) {
  return ModeCommandOf(commandId) || SpeakerOf(commandId) || FamilyCommandOf(commandId);
}

std::vector<int> VoiceFamilyCommands() {
  std::vector<int> ids;
  for (const FamilyCommand& command : kFamilyCommands) ids.push_back(command.id);
  return ids;
}

std::vector<int> SpeechSettingCommands() {
  std::vector<int> ids;
  for (const ModeCommand& command : kModeCommands) ids.push_back(command.id);
  for (int speaker = 0; speaker < kSpeakerCount; ++speaker) ids.push_back(kFirstSpeakerCommand + speaker);
  for (const FamilyCommand& command : kFamilyCommands) ids.push_back(command.id);
  return ids;
}

}  // namespace vokra
