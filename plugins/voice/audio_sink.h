#pragma once
// Where a channel's samples go: the sound device through pcaudiolib (the
// audio output espeak-ng itself uses: PulseAudio, else ALSA), or, when the
// environment variable VOKRA_SPEECH_CAPTURE names a folder, a WAVE file
// NUMBER.wav per utterance there, and lines in its speech.log: one when the
// utterance is asked for, one when it ends (played through or stopped):
//   NUMBER <tab> "speak" <tab> CHANNEL <tab> VOICE <tab> TEXT (UTF-8)
//   NUMBER <tab> "end" | "stopped" <tab> SAMPLES
// The capture is for tests and machines without sound; it runs as fast as
// the samples come, or, with VOKRA_SPEECH_CAPTURE_PACED set, as long as
// playing them would take. A sound device that cannot be opened makes the sink
// silent; SoundDeviceState says so to whoever asks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "voice/voice_api.h"

namespace vokra::voice {

struct Utterance {
  std::string channel;  // "cdv32", "cagent"
  std::string voice;    // espeak-ng voice name
  std::string text;     // UTF-8
  std::string capture;  // the capture folder, empty for the sound device
  bool paced = false;   // capture at the pace of a sound device
  int number = 0;       // its number in the capture
};

// The utterance's sink as the environment chooses it; a captured utterance
// is numbered and logged. Called on the caller's thread when an utterance
// is asked for.
void ChooseSink(Utterance& utterance);

class AudioSink {
 public:
  virtual ~AudioSink() = default;
  // Plays (or keeps) samples; may wait for the device.
  virtual void Play(const std::int16_t* samples, std::size_t count) = 0;
  // The utterance ended: completed (played to the end) or stopped.
  virtual void End(bool completed) = 0;
};

// The sink for one utterance: its capture folder, or the sound device.
std::unique_ptr<AudioSink> OpenSink(const Utterance& utterance, int sampleRate);

// How the last utterance meant for the sound device fared, for the whole
// process: no utterance yet, played, or silent because no sound device
// could be opened (or it went away while playing).
enum SoundDevice : int { kSoundDeviceUntried = 0, kSoundDevicePlayed = 1, kSoundDeviceMissing = 2 };
VOKRA_VOICE_API int SoundDeviceState();

}  // namespace vokra::voice
