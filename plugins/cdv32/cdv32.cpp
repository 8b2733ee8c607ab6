// libcdv32.so: the per-language voice. One espeak-ng voice per voice number,
// speaking on its own thread; it speaks a text up to the first word its
// language cannot speak and then reports that position to the break target.
#include <atomic>
#include <memory>

#include "cdv32/language_voices.h"
#include "speech/speech_plugin_abi.h"
#include "voice/audio_sink.h"
#include "voice/channel.h"
#include "voice/voice_text.h"

#define VOKRA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using vokra::voice::Channel;
using vokra::voice::LanguageVoice;

// Texts longer than this are cut (the input box holds far less).
constexpr std::size_t kLongestText = 4096;

Channel& Voice() {
  static Channel channel("cdv32");
  return channel;
}

// The thread (and espeak-ng) start when the plugin is loaded, not at the
// first word.
[[maybe_unused]] const bool started = (Voice(), true);

std::atomic<const LanguageVoice*> openVoice{nullptr};

int Read(const char* text, int length, const STXBreakTarget* target) {
  const LanguageVoice* voice = openVoice.load();
  if (!voice) return 0;
  const std::string_view bytes = vokra::voice::BoundedText(text, length, kLongestText);
  const std::size_t spoken = vokra::voice::SpeakableLength(bytes, *voice);
  Channel::Finished finished;
  if (target && target->notify) {
    finished = [target = *target, spoken] { target.notify(target.context, static_cast<int>(spoken)); };
  }
  const vokra::CodePage codePage = vokra::voice::CodePageOfLanguage(voice->language);
  Voice().Speak(voice->language, vokra::voice::SpeakableUtf8(bytes.substr(0, spoken), codePage),
                std::move(finished));
  return 1;
}

}  // namespace

VOKRA_EXPORT int STXVoiceOpen(int voice, int, int) {
  const LanguageVoice* languageVoice = vokra::voice::LanguageVoiceOf(voice);
  if (!languageVoice) return 0;
  openVoice = languageVoice;
  return 1;
}

VOKRA_EXPORT int STXVoiceRead(const char* text, int length) { return Read(text, length, nullptr); }

VOKRA_EXPORT int STXVoiceReadB(const char* text, int length, const STXBreakTarget* target) {
  return Read(text, length, target);
}

VOKRA_EXPORT int STXVoiceGetReading() { return Voice().Speaking() ? 1 : 0; }

VOKRA_EXPORT void STXVoiceStop() { Voice().Stop(); }

// Kept for the program's loader, which looks both up; state is not reported.
VOKRA_EXPORT int STXVoiceGetState(int, int, int, int) { return 0; }

VOKRA_EXPORT int ExitDLL() {
  Voice().Stop();
  return 1;
}

// How the last utterance meant for the sound device fared (0 none yet,
// 1 played, 2 no sound device): the program says once why it is silent.
VOKRA_EXPORT int VokraSoundDeviceState() { return vokra::voice::SoundDeviceState(); }
