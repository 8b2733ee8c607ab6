// Outside text (clipboard, command line, dictionary files) through the code
// page conversion, key encoding, case folding, text helpers and thumb index.
// The first input byte picks the language number.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/alphabet.h"
#include "text/case_tables.h"
#include "text/codepage.h"
#include "text/font_recode.h"
#include "text/language.h"
#include "text/text_helpers.h"
#include "text/thumb_index.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  vokra::SetLanguageNumber(data[0] % vokra::kLanguageCount);
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  for (vokra::CodePage cp : {vokra::CodePage::Cp1250, vokra::CodePage::Cp1251,
                             vokra::CodePage::Cp1252}) {
    const std::string bytes = vokra::FromUtf8(input, cp);
    if (vokra::FromUtf8(vokra::ToUtf8(bytes, cp), cp) != bytes) __builtin_trap();
  }
  for (bool foreignSide : {false, true}) {
    std::string key(input);
    vokra::EncodeKey(key, foreignSide);
    vokra::DecodeKey(key, foreignSide);
    std::string text(input);
    vokra::LowerInitial(text, foreignSide);
    vokra::ThumbIndex(data[0] % 5, foreignSide, input);
  }
  const std::string upper = vokra::ToUpperCE(input);
  vokra::ToLowerCEPrefix(upper, size / 2);
  vokra::GraveToAcute(input);
  vokra::FontRecode(data[0] & 1, 1, 2, input);
  const int words = vokra::WordCount(input);
  if (vokra::WordAt(input, words + 1) != "\x01") __builtin_trap();
  std::string head;
  vokra::FirstWords(input, words, head);
  vokra::CollapseBlanks(vokra::PunctuationToBlanks(input));
  vokra::CoreOf(input);
  vokra::DecodeNumber2(input.substr(0, 2));
  return 0;
}
