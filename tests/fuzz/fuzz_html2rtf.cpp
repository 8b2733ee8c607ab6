// Any byte string as clipboard HTML: the conversion must return a document
// (or refuse an over-long one) without crashing, and its RTF must read back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "presentation/html_to_rtf.h"
#include "presentation/rtf_to_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string html(reinterpret_cast<const char*>(data), size);
  std::string rtf = vokra::HtmlToRtf(html);
  vokra::RtfToPlainText(rtf);
  return 0;
}
