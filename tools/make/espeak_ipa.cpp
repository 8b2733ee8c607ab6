#include "espeak_ipa.h"

#include <espeak-ng/speak_lib.h>

namespace vokra::make {

namespace {
constexpr int kIpaOutput = 0x02;  // phonememode: IPA in UTF-8

// espeak-ng is one engine per process: it is started once and left running
// until the process ends. Terminating it while another object still uses it,
// or starting it again after a terminate, hangs in espeak-ng's own thread.
bool StartEspeak() {
  static const bool started = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0) >= 0;
  return started;
}
}  // namespace

EspeakIpa::~EspeakIpa() = default;

bool EspeakIpa::Open(const std::string& voice, std::string* error) {
  if (!open_) {
    if (!StartEspeak()) {
      *error = "espeak-ng cannot start (is espeak-ng-data installed?)";
      return false;
    }
    open_ = true;
  }
  if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) {
    *error = "espeak-ng has no voice " + voice;
    return false;
  }
  return true;
}

std::string EspeakIpa::Ipa(const std::string& utf8Text) const {
  if (!open_ || utf8Text.empty()) return {};
  std::string text = utf8Text;
  const void* cursor = text.c_str();
  std::string ipa;
  // One call per clause; punctuation inside the text starts a new clause.
  while (cursor) {
    const char* phonemes = espeak_TextToPhonemes(&cursor, espeakCHARS_UTF8, kIpaOutput);
    if (!phonemes) break;
    std::string part = phonemes;
    while (!part.empty() && (part.back() == ' ' || part.back() == '\n')) part.pop_back();
    size_t start = part.find_first_not_of(" \n");
    if (start == std::string::npos) continue;
    if (!ipa.empty()) ipa += ' ';
    ipa += part.substr(start);
  }
  return ipa;
}

}  // namespace vokra::make
