// Any byte string as rich text: the reader must give some text without
// crashing, whatever the braces, escapes and parameters.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "presentation/rtf_to_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vokra::RtfToPlainText(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
