#include "cdv32/language_voices.h"

#include <array>

#include "voice/voice_text.h"

namespace vokra::voice {

namespace {

constexpr std::array<LanguageVoice, 6> kVoices{{
    {"en-us", U"", true},
    {"de", U"äöüßÄÖÜ", true},
    {"fr", U"àâæçéèêëîïôœùûüÿÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ", true},
    {"it", U"àèéìíîòóùúÀÈÉÌÍÎÒÓÙÚ", true},
    {"es", U"áéíñóúüÁÉÍÑÓÚÜ", true},
    {"ru", U"абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", false},
}};

bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Letters of the scripts the code pages hold: Latin and Cyrillic.
bool IsLetter(char32_t c) {
  if (IsAsciiLetter(c)) return true;
  if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
  return c >= 0x400 && c <= 0x4FF;
}

bool IsOwnLetter(char32_t c, const LanguageVoice& voice) {
  if (IsAsciiLetter(c)) return voice.latinLetters;
  return std::u32string_view(voice.ownLetters).find(c) != std::u32string_view::npos;
}

}  // namespace

const LanguageVoice* LanguageVoiceOf(int voiceNumber) {
  if (voiceNumber < 1 || voiceNumber > static_cast<int>(kVoices.size())) return nullptr;
  return &kVoices[voiceNumber - 1];
}

std::size_t SpeakableLength(std::string_view text, const LanguageVoice& voice) {
  const std::u32string characters = DecodeText(text, CodePageOfLanguage(voice.language));
  std::size_t wordStart = 0;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const char32_t c = characters[i];
    if (!IsLetter(c) && c != '\'') {
      wordStart = i + 1;
      continue;
    }
    if (IsLetter(c) && !IsOwnLetter(c, voice)) return wordStart;
  }
  return text.size();
}

}  // namespace vokra::voice
