#pragma once
// The synthetic voice's families and speakers. The program chooses a voice
// by the code family * 256 + speaker; each family is a language of
// espeak-ng, each speaker one of its voice variants, so that both are
// heard to differ.
#include <string>

#include "voice/voice_api.h"

namespace vokra::voice {

struct SyntheticVoice {
  std::string language;  // espeak-ng language, e.g. "en-us"
  std::string name;      // espeak-ng voice name with its variant, e.g. "en-us+f2"
};

// Families 0..11, 16, 21, 26 and speakers 0..4; other values take family 0
// or speaker 0.
VOKRA_VOICE_API SyntheticVoice SyntheticVoiceOf(int code);

}  // namespace vokra::voice
