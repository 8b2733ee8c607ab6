#pragma once
// Texts as the voices get them: the program hands over single-byte text in
// the code page of the language it is in (Cyrillic 1251 for Russian, Western
// 1252 for French, Italian, Spanish, Portuguese, Swedish and Finnish, Central
// European 1250 otherwise); espeak-ng reads UTF-8.
#include <string>
#include <string_view>

#include "text/codepage.h"
#include "voice/voice_api.h"

namespace vokra::voice {

// The code page of text in a language named by its espeak-ng language
// ("en-us", "ru", "fr", ...).
VOKRA_VOICE_API CodePage CodePageOfLanguage(std::string_view language);

// The characters of a single-byte text, one for each byte.
VOKRA_VOICE_API std::u32string DecodeText(std::string_view text, CodePage codePage);

// UTF-8 for espeak-ng; control characters become blanks.
VOKRA_VOICE_API std::string SpeakableUtf8(std::string_view text, CodePage codePage);

// At most `length` bytes of a zero-terminated text, never past its end
// (a negative length: the whole text), and at most `limit` bytes.
VOKRA_VOICE_API std::string_view BoundedText(const char* text, int length, std::size_t limit);

}  // namespace vokra::voice
