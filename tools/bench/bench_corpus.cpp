// Corpus search speed: SearchTextFile over a 200 MB generated corpus file
// (read in chunks, not held in a cache slot) for a rare key, against grep
// over a text export of the same sentences, one record a line, in the same
// run. Both sides are whole processes started without a shell: ours is
// this program run again as "--count FILE KEY OPTIONS", the peer
// `LC_ALL=C grep -c -F [-i] KEY EXPORT`. Both count the records holding the
// key, and the counts must agree.
//
// Usage: vokra-bench-corpus [MEGABYTES]   (default 200)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>
#include <string>
#include <vector>

#include "bench.h"
#include "dictionary/corpus/corpus_search.h"
#include "dictionary/corpus/corpus_text_file.h"
#include "text/language.h"

namespace {

// Sentences of common words, each with a link, ended by the byte 1; the
// rare key stands in a handful of them. The same sentences go to `text`,
// one a line, without their links.
void WriteCorpus(const std::filesystem::path& file, const std::filesystem::path& text, std::size_t bytes,
                 const std::string& rare) {
  static const char* kWords[] = {"the", "house", "is", "big", "and", "a", "dog", "sleeps", "in",
                                 "garden", "we", "went", "home", "after", "school", "it", "was",
                                 "raining", "quite", "hard", "Yesterday", "children", "played"};
  std::mt19937 random(42);
  std::ofstream out(file, std::ios::binary), lines(text, std::ios::binary);
  std::string buffer, lineBuffer;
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
    lineBuffer += record + '\n';
    const std::uint32_t link = static_cast<std::uint32_t>(random() % 10000000) + 1;
    record += {'\x03', static_cast<char>(link & 0xFF), static_cast<char>((link >> 8) & 0xFF),
               static_cast<char>((link >> 16) & 0xFF)};
    record += '\x01';
    buffer += record;
    if (buffer.size() > (1 << 20)) {
      out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
      lines.write(lineBuffer.data(), static_cast<std::streamsize>(lineBuffer.size()));
      written += buffer.size();
      buffer.clear();
      lineBuffer.clear();
    }
  }
  out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  lines.write(lineBuffer.data(), static_cast<std::streamsize>(lineBuffer.size()));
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
  using namespace vokra::bench;
  vokra::SetLanguageNumber(2);
  if (argc == 5 && std::string(argv[1]) == "--count") {  // our side as a whole process
    std::printf("%d\n", CountHits(argv[2], argv[3], std::atoi(argv[4])));
    return 0;
  }
  const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200;
  const std::string stem = (std::filesystem::temp_directory_path() / ("vokra-bench-corpus-" + std::to_string(getpid()))).string();
  const std::filesystem::path file = stem + ".TCX", text = stem + ".txt";
  const std::string rare = "quetzalcoatl";
  WriteCorpus(file, text, megabytes << 20, rare);
  const double size = static_cast<double>(std::filesystem::file_size(file));
  std::printf("corpus %.0f MB (text export %.0f MB), rare key \"%s\"\n", size / (1 << 20),
              static_cast<double>(std::filesystem::file_size(text)) / (1 << 20), rare.c_str());

  const std::string self = SelfPath();
  auto report = [&](const char* label, int options, const std::vector<std::string>& grepOptions) {
    std::vector<std::string> grep{"grep", "-c", "-F"};
    grep.insert(grep.end(), grepOptions.begin(), grepOptions.end());
    grep.insert(grep.end(), {rare, text.string()});
    std::string grepName = "LC_ALL=C grep -c -F";
    for (const auto& o : grepOptions) grepName += " " + o;
    const Side ours{"", ProcessCount({self, "--count", file.string(), " " + rare, std::to_string(options)})};
    const Side peer{grepName, ProcessCount(grep, "", {"LC_ALL=C"}, 1)};  // grep: 1 = no line matched
    if (auto best = Compare(label, Clock::kChildrenCpu, ours, peer, "records found"))
      std::printf("  throughput of ours: %.0f MB/s\n", size / (1 << 20) / best->ours);
  };
  report("SearchTextFile, exact (corpus pass options 0x82)",
         vokra::kMatchCaseSensitive | vokra::kMatchSpaceOrPunct, {});
  report("SearchTextFile, case-insensitive (options 0)", 0, {"-i"});
  std::filesystem::remove(file);
  std::filesystem::remove(text);
  return ExitStatus();
}
