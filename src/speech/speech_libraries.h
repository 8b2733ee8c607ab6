#pragma once
// The two speech plugins and their entries. Every call goes through a
// wrapper that does nothing and gives 0 when its entry is missing, so a
// missing plugin or entry leaves speech silent without a message.
#include "platform/plugin_library.h"
#include "speech/speech_plugin_abi.h"

namespace vokra {

class SpeechLibraries {
 public:
  SpeechLibraries();
  ~SpeechLibraries();
  SpeechLibraries(const SpeechLibraries&) = delete;
  SpeechLibraries& operator=(const SpeechLibraries&) = delete;

  // Loads the per-language voice first, then the synthetic voice, and
  // resolves their entries. A plugin that failed is not tried again.
  void LoadSpeechLibraries();
  // Frees the per-language voice first, then the synthetic voice.
  void FreeSpeechLibraries();

  int VoiceOpen(int voice);
  void VoiceRead(const char* text, int length, const STXBreakTarget* target);
  bool VoiceGetReading();
  void VoiceStop();
  void ReadAgent(int code, const char* text);
  // How the last utterance meant for the sound device fared: 0 none yet (or
  // no plugin tells), 1 played, 2 silent for want of a sound device.
  int SoundDeviceState();

 private:
  struct Entries {
    STXVoiceOpenFn voiceOpen = nullptr;
    STXVoiceReadFn voiceRead = nullptr;
    STXVoiceReadBFn voiceReadB = nullptr;
    STXVoiceGetStateFn voiceGetState = nullptr;
    STXVoiceGetReadingFn voiceGetReading = nullptr;
    STXVoiceStopFn voiceStop = nullptr;
    ExitDLLFn exitDll = nullptr;
    ReadAgentFn readAgent = nullptr;
    VokraSoundDeviceStateFn voiceSoundDevice = nullptr;
    VokraSoundDeviceStateFn agentSoundDevice = nullptr;
  };
  void ResolveSpeechEntries();
  void ResolveAgentEntries();

  PluginLibrary speech_;
  PluginLibrary agent_;
  Entries entries_;
};

// The process's speech plugins: loaded when the application object is made,
// freed when it goes; unloaded (silent) until then.
SpeechLibraries& ProcessSpeechLibraries();

}  // namespace vokra
