#pragma once
// The per-language voices: one espeak-ng voice for each voice number, and
// the letters each of them can speak.
#include <string>
#include <string_view>

namespace vokra::voice {

struct LanguageVoice {
  const char* language;     // espeak-ng voice
  const char32_t* ownLetters;  // the language's letters beyond plain a..z
  bool latinLetters;        // whether a..z are its letters
};

// Voice numbers 1 English, 2 German, 3 French, 4 Italian, 5 Spanish,
// 6 Russian; null for other numbers.
const LanguageVoice* LanguageVoiceOf(int voiceNumber);

// Where the voice has to stop in a text of its code page: at the start of
// the first word holding a letter outside its language's alphabet (the
// text's length when there is none).
std::size_t SpeakableLength(std::string_view text, const LanguageVoice& voice);

}  // namespace vokra::voice
