// The maker's reading of FreeDict entries: any bytes as one English-Czech
// entry (and as one Czech-English entry), parsed and put through every
// cleaning step. A cleaned pair has letters on both sides and no control
// characters.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "czech_english_pairs.h"
#include "freedict_pairs.h"
#include "pair_cleaning.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<vokra::make::DictdEntry> entries = {
      {bytes.substr(0, bytes.find('\n')), bytes}};
  std::vector<vokra::make::WordPair> pairs = vokra::make::CleanPairs(entries, nullptr);
  for (const vokra::make::WordPair& pair : vokra::make::ParseCzechEnglishEntries(entries))
    pairs.push_back(pair);
  vokra::make::CleanWordPairs(&pairs);
  for (const vokra::make::WordPair& pair : pairs) {
    if (!vokra::make::HasLetters(pair)) __builtin_trap();
    for (const std::string* text : {&pair.english, &pair.czech, &pair.label})
      for (unsigned char c : *text)
        if (c < 0x20) __builtin_trap();
  }
  return 0;
}
