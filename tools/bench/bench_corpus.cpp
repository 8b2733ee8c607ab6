// Corpus search speed: SearchTextFile over a 200 MB generated corpus file
// (read in chunks, not held in a cache slot) for a rare key, against
// `grep -c -F -i` of the same key on the same file, in the same run.
//
// Usage: vokra-bench-corpus [MEGABYTES]   (default 200)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>
#include <string>

#include "bench.h"
#include "dictionary/corpus_search.h"
#include "dictionary/corpus_text_file.h"
#include "text/language.h"

namespace {

// Sentences of common words, each with a link, ended by the byte 1; the
// rare key stands in a handful of them.
void WriteCorpus(const std::filesystem::path& file, std::size_t bytes, const std::string& rare) {
  static const char* kWords[] = {"the", "house", "is", "big", "and", "a", "dog", "sleeps", "in",
                                 "garden", "we", "went", "home", "after", "school", "it", "was",
                                 "raining", "quite", "hard", "Yesterday", "children", "played"};
  std::mt19937 random(42);
  std::ofstream out(file, std::ios::binary);
  std::string buffer;
  std::size_t written = 0, records = 0;
  while (written < bytes) {
    std::string record;
    const int words = 6 + static_cast<int>(random() % 10);
    for (int w = 0; w < words; ++w) {
      if (w) record += ' ';
      record += kWords[random() % (sizeof kWords / sizeof *kWords)];
    }
    if (++records % 400000 == 0) record += " " + rare;
    record += '.';
    const std::uint32_t link = static_cast<std::uint32_t>(random() % 10000000) + 1;
    record += {'\x03', static_cast<char>(link & 0xFF), static_cast<char>((link >> 8) & 0xFF),
               static_cast<char>((link >> 16) & 0xFF)};
    record += '\x01';
    buffer += record;
    if (buffer.size() > (1 << 20)) {
      out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
      written += buffer.size();
      buffer.clear();
    }
  }
  out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
}

// Every record holding the key, chunk by chunk as the corpus search reads.
int CountHits(const std::filesystem::path& file, const std::string& key, int options) {
  vokra::CorpusFileCache cache;
  const vokra::CaseFold fold;
  const vokra::CorpusMatcher matcher(key, options, fold);
  vokra::TextFileHit hit;
  std::int64_t position = 0;
  int hits = 0, sinceHit = 0;
  bool afterHit = false;
  for (;;) {
    const int r = vokra::SearchTextFile(cache, file, &position, &hit, matcher,
                                        vokra::CorpusChunkSize(afterHit, sinceHit));
    if (r == vokra::kTextFound) {
      ++hits;
      afterHit = true;
      sinceHit = 0;
    } else if (r == vokra::kTextNotInChunk) {
      ++sinceHit;
    } else {
      break;
    }
  }
  return hits;
}

}  // namespace

int main(int argc, char** argv) {
  const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200;
  vokra::SetLanguageNumber(2);
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("vokra-bench-corpus-" + std::to_string(getpid()) + ".TCX");
  const std::string rare = "quetzalcoatl";
  WriteCorpus(file, megabytes << 20, rare);
  const double size = static_cast<double>(std::filesystem::file_size(file));
  const std::string grep = "grep -c -F -i " + rare + " " + file.string() + " > /dev/null";
  if (std::system(grep.c_str()) != 0) std::printf("grep failed\n");  // warm the page cache

  int hits = 0;
  std::printf("corpus %.0f MB, rare key \"%s\"\n", size / (1 << 20), rare.c_str());
  auto report = [&](const char* label, int options) {
    const double ratio = vokra::bench::CompareBest(
        label, [&] { hits = CountHits(file, " " + rare, options); }, "grep -c -F -i",
        [&] { vokra::bench::KeepAlive(std::system(grep.c_str())); }, 5);
    std::printf("  %d records found; ours/grep time ratio %.2f (below 1: faster than grep)\n", hits, ratio);
  };
  report("SearchTextFile, exact (corpus pass options 0x82)",
         vokra::kMatchCaseSensitive | vokra::kMatchSpaceOrPunct);
  report("SearchTextFile, case-insensitive (options 0)", 0);
  const double seconds = vokra::bench::SecondsOf([&] { hits = CountHits(file, " " + rare, 0x82); });
  std::printf("throughput: %.0f MB/s\n", size / (1 << 20) / seconds);
  std::filesystem::remove(file);
  return 0;
}
