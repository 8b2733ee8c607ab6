#pragma once
// The user's speech choices: the mode (per-language voice only, per-language
// voice with the synthetic voice for what it cannot speak, synthetic voice
// only), the speaker and the family of the synthetic voice, and the menu
// commands that change them.
#include <optional>
#include <vector>

namespace vokra {

enum class SpeechMode { Born, Mixed, Synt };

struct SpeechSettings {
  bool born = false;   // "BORN"
  bool mixed = false;  // "MIXED"
  bool synt = false;   // "SYNT"
  int speaker = 0;     // "SPEAKER", 1..4 (0: none chosen)
  int family = 0;      // "TTS", 0..11, 16, 21, 26

  // The code the synthetic voice is chosen by.
  int AgentVoiceCode() const { return family * 256 + speaker; }

  bool IsOn(SpeechMode mode) const;
  // Inverts a mode; switching one on switches the other two off.
  void ToggleMode(SpeechMode mode);
  // Choosing the current family again goes back to family 0.
  void ToggleFamily(int value);

  // From and to the settings section of the profile.
  static SpeechSettings Read();
  void Write() const;
};

// The speech commands of the main window: speak the input (32901), speak the
// selected list word (1201, 32829), the modes (32907 "BORN", 32913 "MIXED",
// 32914 "SYNT"), speakers 1..4 (32909..32912) and the synthetic-voice
// families 1..11, 16, 21, 26 (32915..32927, 32929).
enum class SpeakCommand { Input, ListWord };
std::optional<SpeakCommand> SpeakCommandOf(int commandId);

// Applies a mode, speaker or family command; false for other identifiers.
bool ApplySpeechSetting(int commandId, SpeechSettings& settings);
// Whether the menu shows a mode, speaker or family command checked.
bool IsSpeechSettingChecked(int commandId, const SpeechSettings& settings);
// Whether the identifier is a mode, speaker or family command.
bool IsSpeechSettingCommand(int commandId);
// Every mode, speaker and family command, in menu order.
std::vector<int> SpeechSettingCommands();
// The family commands alone (the Voice sub-menu), in menu order.
std::vector<int> VoiceFamilyCommands();

}  // namespace vokra
