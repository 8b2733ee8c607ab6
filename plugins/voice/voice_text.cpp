#include "voice/voice_text.h"

#include <array>
#include <cstring>

namespace vokra::voice {

CodePage CodePageOfLanguage(std::string_view language) {
  const std::string_view base = language.substr(0, language.find_first_of("-+"));
  if (base == "ru") return CodePage::Cp1251;
  constexpr std::array<std::string_view, 6> kWestern{"fr", "it", "es", "pt", "sv", "fi"};
  for (std::string_view western : kWestern)
    if (base == western) return CodePage::Cp1252;
  return CodePage::Cp1250;
}

std::u32string DecodeText(std::string_view text, CodePage codePage) {
  const std::string utf8 = ToUtf8(text, codePage);
  std::u32string characters;
  characters.reserve(text.size());
  for (std::size_t at = 0; at < utf8.size();) characters.push_back(NextCodePoint(utf8, at));
  return characters;
}

std::string SpeakableUtf8(std::string_view text, CodePage codePage) {
  std::string utf8 = ToUtf8(text, codePage);
  for (char& c : utf8)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  return utf8;
}

std::string_view BoundedText(const char* text, int length, std::size_t limit) {
  if (!text) return {};
  std::size_t size = strnlen(text, limit);
  if (length >= 0) size = std::min(size, static_cast<std::size_t>(length));
  return {text, size};
}

}  // namespace vokra::voice
