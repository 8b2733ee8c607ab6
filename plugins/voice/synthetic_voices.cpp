#include "voice/synthetic_voices.h"

#include <array>

namespace vokra::voice {

namespace {

struct Family {
  int number;
  const char* language;
};

constexpr std::array<Family, 15> kFamilies{{
    {0, "en-us"}, {1, "en-gb-x-rp"}, {2, "en"}, {3, "de"}, {4, "fr"},
    {5, "it"},    {6, "es"},    {7, "ru"},  {8, "cs"},  {9, "sk"},
    {10, "pl"},   {11, "hu"},   {16, "pt"}, {21, "sv"}, {26, "fi"},
}};

// Speaker 0 is the language's own voice; 1..4 are espeak-ng variants.
constexpr std::array<const char*, 5> kSpeakerVariants{"", "+m3", "+f2", "+m7", "+f4"};

}  // namespace

SyntheticVoice SyntheticVoiceOf(int code) {
  const int familyNumber = code >> 8;
  const int speaker = code & 0xFF;
  const char* language = kFamilies[0].language;
  for (const Family& family : kFamilies)
    if (family.number == familyNumber) language = family.language;
  const char* variant =
      speaker >= 0 && speaker < static_cast<int>(kSpeakerVariants.size()) ? kSpeakerVariants[speaker] : "";
  return {language, std::string(language) + variant};
}

}  // namespace vokra::voice
