// A per-language voice that has only STXVoiceOpen and STXVoiceRead; it keeps
// the last text it was given so that a test can ask for it.
#include <string>

namespace {
std::string lastText;
}

extern "C" int STXVoiceOpen(int voice, int, int) { return voice >= 1 && voice <= 6; }

extern "C" int STXVoiceRead(const char* text, int length) {
  lastText.assign(text, static_cast<std::size_t>(length));
  return 1;
}

extern "C" const char* PartialVoiceLastText() { return lastText.c_str(); }
