// Phrase-table search speed: two-word queries over 100,000 generated
// sentence pairs, median milliseconds per query (CPU time, both in this
// process); the peer is a plain scan of the same sentences in memory for
// both words (what the word index saves), measured in the same run. Both
// count the sentences that hold both words (the peer's count cut to the
// display limit, as ours is; ours also tops a short list up with sentences
// of the first word, which the peer does not), and the counts must agree.
//
// Usage: vokra-bench-phrase [PAIRS]   (default 100000)
#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench.h"
#include "dictionary/phrase/phrase_query.h"
#include "dictionary/phrase/phrase_table_writer.h"
#include "dictionary/phrase/phrase_table_set.h"
#include "text/language.h"

namespace {

std::vector<std::string> Vocabulary(std::mt19937& random, int count) {
  std::vector<std::string> words;
  for (int i = 0; i < count; ++i) {
    std::string w;
    const int length = 3 + static_cast<int>(random() % 6);
    for (int c = 0; c < length; ++c) w += static_cast<char>('a' + random() % 26);
    words.push_back(w);
  }
  return words;
}

// Zipf-like choice: a few words are common, most are rare.
const std::string& Pick(std::mt19937& random, const std::vector<std::string>& words) {
  const double u = std::uniform_real_distribution<double>(0.0, 1.0)(random);
  return words[static_cast<size_t>(std::pow(u, 3.0) * static_cast<double>(words.size() - 1))];
}

std::string Sentence(std::mt19937& random, const std::vector<std::string>& words) {
  std::string s;
  const int n = 4 + static_cast<int>(random() % 8);
  for (int i = 0; i < n; ++i) s += (i ? " " : "") + Pick(random, words);
  return s + ".";
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int pairCount = argc > 1 ? std::atoi(argv[1]) : 100000;
  vokra::SetLanguageNumber(2);
  std::mt19937 random(7);
  const auto foreignWords = Vocabulary(random, 20000);
  const auto homeWords = Vocabulary(random, 20000);
  std::vector<vokra::SentencePair> pairs;
  for (int i = 0; i < pairCount; ++i)
    pairs.push_back({Sentence(random, foreignWords), Sentence(random, homeWords), i % 50 == 0});

  const auto folder = std::filesystem::temp_directory_path() / ("vokra-bench-phrase-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  vokra::DbContext context;
  context.init();
  const double writeSeconds = vokra::bench::SecondsOf(
      [&] { vokra::WritePhraseTables(context, folder, "EN", pairs); });
  std::printf("%d sentence pairs written in %.1f s\n", pairCount, writeSeconds);

  vokra::PhraseTableSet tables(context);
  tables.SetFolder(folder);
  tables.SetDisplayLimit(750);
  if (tables.Open(2) == 0 && !tables.IsOpen()) {
    std::printf("phrase tables did not open\n");
    return 1;
  }

  // Two-word queries made of words of the same sentence.
  std::vector<std::string> queries;
  for (int i = 0; i < 200; ++i) {
    const std::string& s = pairs[random() % pairs.size()].foreign;
    const std::string normal = vokra::NormalisePhraseQuery(s);
    const size_t space = normal.find(' ');
    const size_t next = normal.find(' ', space + 1);
    queries.push_back(normal.substr(0, next));
  }
  std::vector<double> ours, peer;
  long results = 0, peerHits = 0;
  const long limit = tables.DisplayLimit();
  for (const std::string& query : queries) {
    std::vector<vokra::PhraseResult> found;
    ours.push_back(vokra::bench::CpuSecondsOf([&] { tables.Search(0, query, &found); }) * 1e3);
    for (const auto& result : found) results += !result.matchedWords[1].empty();
    const std::string first = query.substr(0, query.find(' '));
    const std::string second = query.substr(query.find(' ') + 1);
    long hits = 0;
    peer.push_back(vokra::bench::CpuSecondsOf([&] {
                     for (const auto& p : pairs)
                       if (vokra::FindQueryWord(p.foreign, first) >= 0 &&
                           vokra::FindQueryWord(p.foreign, second) >= 0)
                         ++hits;
                   }) * 1e3);
    peerHits += std::min(hits, limit);
  }
  const std::string label = "two-word queries, median per query";
  if (results != peerHits) {
    vokra::bench::ReportFailure(label, "results differ: ours " + std::to_string(results) +
                                           " sentences with both words, in-memory scan " + std::to_string(peerHits));
  } else {
    const double mine = Median(ours), theirs = Median(peer);
    std::printf("%s: ours %.3f ms, in-memory scan of all sentences %.3f ms, %s; both %ld sentences with both words "
                "over %zu queries [CPU time, both in this process]\n",
                label.c_str(), mine, theirs, vokra::bench::RatioText(mine, theirs).c_str(), results,
                queries.size());
  }
  tables.Close();
  std::filesystem::remove_all(folder);
  return vokra::bench::ExitStatus();
}
