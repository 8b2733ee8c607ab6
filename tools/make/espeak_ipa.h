#pragma once
// English (or other) pronunciations in IPA from the espeak-ng library, for
// the pronunciation file the maker writes.
#include <string>

namespace vokra::make {

class EspeakIpa {
 public:
  EspeakIpa() = default;
  ~EspeakIpa();
  EspeakIpa(const EspeakIpa&) = delete;
  EspeakIpa& operator=(const EspeakIpa&) = delete;

  // Loads espeak-ng's data and selects a voice ("en-us", "en", "cs", "de").
  bool Open(const std::string& voice, std::string* error);
  // The IPA of a word or phrase (UTF-8 in and out); words of a phrase are
  // separated by one blank. Empty when espeak-ng says nothing.
  std::string Ipa(const std::string& utf8Text) const;

 private:
  bool open_ = false;
};

}  // namespace vokra::make
