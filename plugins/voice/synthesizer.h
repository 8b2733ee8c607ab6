#pragma once
// espeak-ng, which every voice of the speech plugins speaks through. It is
// started once per process, on first use, in its synchronous mode: samples
// come back to the caller chunk by chunk, and the caller decides where they
// go (the sound device, a capture file, a buffer). espeak-ng keeps one
// voice at a time, so speaking is serialised here.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "voice/voice_api.h"

namespace vokra::voice {

class VOKRA_VOICE_API Synthesizer {
 public:
  // The process-wide instance (never destroyed: threads may still speak
  // while the process ends).
  static Synthesizer& Instance();

  // 22050 with espeak-ng running; 0 when it could not start (no data).
  int SampleRate() const { return sampleRate_; }

  // Receives each chunk of 16-bit mono samples; false stops the speaking.
  using ChunkFn = std::function<bool(const std::int16_t* samples, int count)>;

  // Speaks UTF-8 text with an espeak-ng voice name ("en-us", "de+f2").
  // False when espeak-ng is not running or does not know the voice.
  bool Synthesize(const std::string& voice, std::string_view utf8, const ChunkFn& chunk);

 private:
  Synthesizer();
  bool SelectVoice(const std::string& voice);

  std::mutex mutex_;
  int sampleRate_ = 0;
  std::string currentVoice_;
};

}  // namespace vokra::voice
