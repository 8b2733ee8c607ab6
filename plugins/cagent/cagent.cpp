// libcagent.so: the synthetic voice. ReadAgent speaks a text with the
// espeak-ng voice its code (family * 256 + speaker) names, on its own thread.
#include "voice/audio_sink.h"
#include "voice/channel.h"
#include "voice/synthetic_voices.h"
#include "voice/voice_text.h"

#define VOKRA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr std::size_t kLongestText = 4096;

vokra::voice::Channel& Voice() {
  static vokra::voice::Channel channel("cagent");
  return channel;
}

// The thread (and espeak-ng) start when the plugin is loaded, not at the
// first word.
[[maybe_unused]] const bool started = (Voice(), true);

}  // namespace

VOKRA_EXPORT int ReadAgent(int code, const char* text) {
  const std::string_view bytes = vokra::voice::BoundedText(text, -1, kLongestText);
  if (bytes.empty()) return 0;
  const vokra::voice::SyntheticVoice voice = vokra::voice::SyntheticVoiceOf(code);
  Voice().Speak(voice.name,
                vokra::voice::SpeakableUtf8(bytes, vokra::voice::CodePageOfLanguage(voice.language)),
                nullptr);
  return 1;
}

// How the last utterance meant for the sound device fared (0 none yet,
// 1 played, 2 no sound device): the program says once why it is silent.
VOKRA_EXPORT int VokraSoundDeviceState() { return vokra::voice::SoundDeviceState(); }
