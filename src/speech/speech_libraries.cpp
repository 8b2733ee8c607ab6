#include "speech/speech_libraries.h"

namespace vokra {

SpeechLibraries::SpeechLibraries() : speech_("libcdv32.so"), agent_("libcagent.so") {}

SpeechLibraries::~SpeechLibraries() { FreeSpeechLibraries(); }

void SpeechLibraries::LoadSpeechLibraries() {
  if (!speech_.IsLoaded() && speech_.Load()) ResolveSpeechEntries();
  if (!agent_.IsLoaded() && agent_.Load()) ResolveAgentEntries();
}

void SpeechLibraries::ResolveSpeechEntries() {
  entries_.voiceOpen = speech_.EntryAs<STXVoiceOpenFn>("STXVoiceOpen");
  entries_.voiceRead = speech_.EntryAs<STXVoiceReadFn>("STXVoiceRead");
  entries_.voiceReadB = speech_.EntryAs<STXVoiceReadBFn>("STXVoiceReadB");
  entries_.voiceGetState = speech_.EntryAs<STXVoiceGetStateFn>("STXVoiceGetState");
  entries_.voiceGetReading = speech_.EntryAs<STXVoiceGetReadingFn>("STXVoiceGetReading");
  entries_.voiceStop = speech_.EntryAs<STXVoiceStopFn>("STXVoiceStop");
  entries_.exitDll = speech_.EntryAs<ExitDLLFn>("ExitDLL");
  entries_.voiceSoundDevice = speech_.EntryAs<VokraSoundDeviceStateFn>("VokraSoundDeviceState");
}

void SpeechLibraries::ResolveAgentEntries() {
  entries_.readAgent = agent_.EntryAs<ReadAgentFn>("ReadAgent");
  entries_.agentSoundDevice = agent_.EntryAs<VokraSoundDeviceStateFn>("VokraSoundDeviceState");
}

void SpeechLibraries::FreeSpeechLibraries() {
  if (speech_.IsLoaded()) {
    speech_.Free();
    const ReadAgentFn readAgent = entries_.readAgent;
    const VokraSoundDeviceStateFn agentSoundDevice = entries_.agentSoundDevice;
    entries_ = Entries{};
    entries_.readAgent = readAgent;
    entries_.agentSoundDevice = agentSoundDevice;
  }
  if (agent_.IsLoaded()) {
    agent_.Free();
    entries_.readAgent = nullptr;
    entries_.agentSoundDevice = nullptr;
  }
}

int SpeechLibraries::VoiceOpen(int voice) {
  return entries_.voiceOpen ? entries_.voiceOpen(voice, 0, 0) : 0;
}

void SpeechLibraries::VoiceRead(const char* text, int length, const STXBreakTarget* target) {
  if (entries_.voiceReadB)
    entries_.voiceReadB(text, length, target);
  else if (entries_.voiceRead)
    entries_.voiceRead(text, length);
}

bool SpeechLibraries::VoiceGetReading() {
  return entries_.voiceGetReading && entries_.voiceGetReading() != 0;
}

void SpeechLibraries::VoiceStop() {
  if (entries_.voiceStop) entries_.voiceStop();
}

void SpeechLibraries::ReadAgent(int code, const char* text) {
  if (entries_.readAgent) entries_.readAgent(code, text);
}

int SpeechLibraries::SoundDeviceState() {
  // Both plugins speak through one library, which keeps one state.
  if (entries_.agentSoundDevice) return entries_.agentSoundDevice();
  return entries_.voiceSoundDevice ? entries_.voiceSoundDevice() : 0;
}

SpeechLibraries& ProcessSpeechLibraries() {
  static SpeechLibraries libraries;
  return libraries;
}

}  // namespace vokra
