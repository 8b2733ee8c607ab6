// The flat word-form file: any bytes as the file, looked up with forms taken
// from the input itself; the found texts split at their angle brackets; the
// same bytes through the phonetic conversions.
#include <cstddef>
#include <cstdint>
#include <string>

#include "dictionary/forms/flat_word_forms.h"
#include "dictionary/forms/phonetic.h"
#include "dictionary/forms/word_form_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  vokra::FlatWordForms forms;
  forms.Assign(bytes, 4096);  // a small cap so that cutting at the cap is exercised too

  // Forms: the start of the input up to its first blank or backslash, and a
  // few slices.
  std::string forms_to_try[4];
  forms_to_try[0] = bytes.substr(0, bytes.find_first_of(" \\\r\n"));
  for (std::size_t k = 1; k < 4 && size > 0; ++k) {
    std::size_t from = (size * k) / 4;
    forms_to_try[k] = bytes.substr(from, 1 + (data[from] % 8));
  }
  for (const auto& form : forms_to_try) {
    std::string text;
    if (!forms.Find(form, &text)) continue;
    if (text.size() > vokra::FlatWordForms::kMaxText) __builtin_trap();
    std::string part;
    for (int p = 0; p < 3; ++p) vokra::SplitAngle(text, p, &part);
  }

  std::string back;
  vokra::IpaToPhonetic(vokra::PhoneticToIpa(bytes), &back);
  vokra::IpaToPhonetic(bytes, &back);
  return 0;
}
