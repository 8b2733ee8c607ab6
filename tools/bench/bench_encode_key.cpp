// EncodeKey over a 150,000-word list (Czech and English words from the
// installed spelling dictionaries, in code page 1250), against a plain
// byte-copy loop over the same words: a yardstick, not a rival (the copy
// does less); both in this process, both counting the words done.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench.h"
#include "text/alphabet.h"
#include "text/codepage.h"

namespace {

constexpr size_t kWordCount = 150000;

// The words of a hunspell .dic file (first line is the count; flags follow
// a "/"), converted to code page 1250.
std::vector<std::string> ReadDic(const char* path) {
  std::vector<std::string> words;
  std::ifstream in(path);
  std::string line;
  if (!std::getline(in, line)) return words;
  while (std::getline(in, line)) {
    const size_t slash = line.find('/');
    if (slash != std::string::npos) line.resize(slash);
    if (!line.empty()) words.push_back(vokra::FromUtf8(line, vokra::CodePage::Cp1250));
  }
  return words;
}

// Czech-looking words made from the alphabet, when no dictionary is installed.
std::vector<std::string> MadeUpWords() {
  const std::string_view letters = vokra::AlphabetLetters(vokra::Alphabet::Czech);
  std::vector<std::string> words;
  unsigned state = 12345;
  for (size_t i = 0; i < kWordCount; ++i) {
    std::string word;
    const size_t length = 3 + i % 9;
    for (size_t j = 0; j < length; ++j) {
      state = state * 1103515245u + 12345u;
      char c = letters[60 + (state >> 16) % 49];  // the small letters
      word.push_back(c == '\x02' ? 'c' : c);
    }
    words.push_back(word);
  }
  return words;
}

std::vector<std::string> WordList() {
  std::vector<std::string> czech = ReadDic("/usr/share/hunspell/cs_CZ.dic");
  std::vector<std::string> english = ReadDic("/usr/share/hunspell/en_US.dic");
  std::vector<std::string> words;
  words.reserve(kWordCount);
  // Alternate the two languages, starting over when a list runs out.
  for (size_t i = 0; words.size() < kWordCount && (!czech.empty() || !english.empty()); ++i) {
    if (!czech.empty()) words.push_back(czech[(i * 7) % czech.size()]);
    if (!english.empty() && words.size() < kWordCount) words.push_back(english[i % english.size()]);
  }
  return words.empty() ? MadeUpWords() : words;
}

}  // namespace

int main() {
  const std::vector<std::string> words = WordList();
  size_t bytes = 0;
  for (const auto& w : words) bytes += w.size();
  std::printf("%zu words, %zu bytes\n", words.size(), bytes);

  std::string key;
  key.reserve(256);
  unsigned long checksum = 0;
  const vokra::bench::Side ours{"", [&]() -> std::optional<long> {
                                  for (const auto& w : words) {
                                    key.assign(w);
                                    vokra::EncodeKey(key, false);
                                    checksum += static_cast<unsigned char>(key[0]);
                                    vokra::bench::KeepAlive(key);
                                  }
                                  return static_cast<long>(words.size());
                                }};
  const vokra::bench::Side copy{"byte copy", [&]() -> std::optional<long> {
                                  for (const auto& w : words) {
                                    key.resize(w.size());
                                    for (size_t i = 0; i < w.size(); ++i) key[i] = w[i];
                                    checksum += static_cast<unsigned char>(key[0]);
                                    vokra::bench::KeepAlive(key);
                                  }
                                  return static_cast<long>(words.size());
                                }};
  vokra::bench::Compare("EncodeKey (Czech side)", vokra::bench::Clock::kOwnCpu, ours, copy, "words", 9);
  std::printf("checksum %lu\n", checksum);
  return vokra::bench::ExitStatus();
}
