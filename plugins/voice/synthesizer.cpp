#include "voice/synthesizer.h"

#include <espeak-ng/speak_lib.h>

namespace vokra::voice {

namespace {

// espeak-ng hands each chunk to one process-wide callback; the chunk
// receiver of the speaking call travels in the user data.
int OnSamples(short* samples, int count, espeak_EVENT* events) {
  const auto* chunk = static_cast<const Synthesizer::ChunkFn*>(events ? events->user_data : nullptr);
  if (!chunk || !samples || count <= 0) return 0;
  return (*chunk)(samples, count) ? 0 : 1;
}

}  // namespace

Synthesizer& Synthesizer::Instance() {
  static Synthesizer* instance = new Synthesizer;
  return *instance;
}

Synthesizer::Synthesizer() {
  // Without DONT_EXIT espeak-ng ends the process when its data is missing.
  const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr,
                                     espeakINITIALIZE_DONT_EXIT);
  if (rate <= 0) return;
  espeak_SetSynthCallback(&OnSamples);
  sampleRate_ = rate;
}

bool Synthesizer::SelectVoice(const std::string& voice) {
  if (voice == currentVoice_) return true;
  if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) {
    currentVoice_.clear();
    return false;
  }
  currentVoice_ = voice;
  return true;
}

bool Synthesizer::Synthesize(const std::string& voice, std::string_view utf8, const ChunkFn& chunk) {
  std::lock_guard lock(mutex_);
  if (sampleRate_ == 0 || !SelectVoice(voice)) return false;
  const std::string text(utf8);
  void* userData = const_cast<ChunkFn*>(&chunk);
  const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                           espeakCHARS_UTF8, nullptr, userData);
  return result == EE_OK;
}

}  // namespace vokra::voice
