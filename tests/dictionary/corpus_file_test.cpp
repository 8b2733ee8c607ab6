// Searching corpus files: result codes, chunks that cut records and links,
// hostile records, and the file cache with its local-copy rule.
#include <gtest/gtest.h>

#include <set>

#include "corpus_test_files.h"
#include "dictionary/corpus/corpus_file_cache.h"
#include "dictionary/corpus/corpus_text_file.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

// Every record found from the start, as (record start, record text).
std::vector<std::pair<std::int64_t, std::string>> AllHits(CorpusFileCache& cache,
                                                          const std::filesystem::path& file,
                                                          const CorpusMatcher& matcher,
                                                          std::size_t chunk) {
  std::vector<std::pair<std::int64_t, std::string>> hits;
  std::int64_t position = 0;
  TextFileHit hit;
  for (int guard = 0; guard < 100000; ++guard) {
    const int result = SearchTextFile(cache, file, &position, &hit, matcher, chunk);
    if (result == kTextFound) hits.emplace_back(hit.recordStart, hit.recordText);
    else if (result != kTextNotInChunk) break;
  }
  return hits;
}

TEST(CorpusFile, ResultCodes) {
  test::ScratchDir dir;
  CorpusFileCache cache;
  const CaseFold fold;
  CorpusMatcher matcher(" cat", kMatchCaseSensitive, fold);
  TextFileHit hit;
  std::int64_t position = 0;
  EXPECT_EQ(SearchTextFile(cache, dir / "MISSING.TCX", &position, &hit, matcher, 100), kTextCannotOpen);
  const auto file = dir / "ENCZ.TCX";
  test::WriteBytes(file, test::Records({"a dog", "the cat" + test::Link(4660) + " sleeps"}));
  position = -1;
  EXPECT_EQ(SearchTextFile(cache, file, &position, &hit, matcher, 100), kTextOutsideFile);
  position = 1000;
  EXPECT_EQ(SearchTextFile(cache, file, &position, &hit, matcher, 100), kTextOutsideFile);
  position = 0;
  ASSERT_EQ(SearchTextFile(cache, file, &position, &hit, matcher, 100), kTextFound);
  EXPECT_EQ(hit.recordStart, 6);
  EXPECT_EQ(hit.recordText, "the cat\x03" "4661\x04 sleeps");
  EXPECT_EQ(hit.keyOffset, 4);
  EXPECT_EQ(position, 6 + 7 + 4 + 7 + 1);  // behind the record's end byte
  EXPECT_EQ(SearchTextFile(cache, file, &position, &hit, matcher, 100), kTextNothingLeft);
}

TEST(CorpusFile, ChunkSizesDoNotChangeWhatIsFound) {
  test::ScratchDir dir;
  const auto file = dir / "ENCZ.TCX";
  // Links whose value bytes are record ends, link marks and key letters.
  std::vector<std::string> records;
  for (int i = 0; i < 40; ++i) {
    std::string r = i % 3 == 0 ? "the cat sat" : "a dog ran";
    r += test::Link(i % 2 ? 0x0100 : 0x020302);
    r += i % 4 == 0 ? "cat" : " on" + test::Link(0x746163);  // "cat" as value bytes
    records.push_back(r);
  }
  std::vector<std::int64_t> offsets;
  test::WriteBytes(file, test::Records(records, &offsets));
  std::set<std::int64_t> expected;
  for (int i = 0; i < 40; ++i)
    if (i % 3 == 0 || i % 4 == 0) expected.insert(offsets[i]);

  const CaseFold fold;
  CorpusMatcher matcher("cat", 0, fold);
  for (std::size_t chunk : {1, 3, 5, 7, 13, 64, 65000}) {
    CorpusFileCache cache;
    std::set<std::int64_t> found;
    for (const auto& [start, text] : AllHits(cache, file, matcher, chunk)) {
      EXPECT_TRUE(found.insert(start).second) << "record found twice, chunk " << chunk;
      EXPECT_EQ(text.find('\x01'), std::string::npos);
    }
    EXPECT_EQ(found, expected) << "chunk " << chunk;
  }
}

TEST(CorpusFile, RecordWithoutEndIsBounded) {
  test::ScratchDir dir;
  const auto file = dir / "ENCZ.TCX";
  std::string bytes(3'000'000, 'x');
  bytes += " needle ";
  bytes += std::string(2'000'000, 'y');
  test::WriteBytes(file, bytes);
  CorpusFileCache cache;
  const CaseFold fold;
  CorpusMatcher matcher(" needle", kMatchCaseSensitive, fold);
  const auto hits = AllHits(cache, file, matcher, 65000);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_LE(hits[0].second.size(), kRecordTextBeforeMatch + kRecordTextAfterMatch + 16);
  EXPECT_NE(hits[0].second.find(" needle"), std::string::npos);
}

TEST(CorpusFile, CacheSlotsAndLocalCopies) {
  test::ScratchDir dir;
  test::ScratchDir local;
  std::vector<std::filesystem::path> files;
  for (const char* name : {"A.TCX", "B.TCX", "C.TCX", "D.TCX", "E.TCX"}) {
    files.push_back(dir / name);
    test::WriteBytes(files.back(), test::Records({"the cat"}));
  }
  {
    // Local copies off: slots name the originals and load nothing.
    CorpusFileCache cache;
    for (int i = 0; i < 5; ++i) cache.SlotFor(files[i]);
    EXPECT_EQ(cache.SlotsInUse(), kCorpusCacheSlots);
    EXPECT_EQ(cache.SlotFor(files[4]), nullptr);
    ASSERT_NE(cache.SlotFor(files[0]), nullptr);
    EXPECT_EQ(cache.SlotFor(files[0])->name, files[0]);
    EXPECT_FALSE(cache.SlotFor(files[0])->loaded);
    EXPECT_EQ(cache.SlotFor(dir / "MISSING.TCX"), nullptr);
  }
  {
    // A remote file: copied to the local folder, read from there, not
    // loaded in the run that made the copy.
    CorpusFileCache cache;
    cache.SetLocalCopies(true);
    cache.SetTreatAllAsRemote(true);
    cache.SetLocalFolder(local.path());
    const auto* slot = cache.SlotFor(files[0]);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->name, local / "A.TCX");
    EXPECT_TRUE(std::filesystem::exists(local / "A.TCX"));
    EXPECT_FALSE(slot->loaded);
    EXPECT_EQ(cache.SourceOf(files[0]), local / "A.TCX");
  }
  {
    // A later run finds the copy and loads it; the search then runs in memory.
    CorpusFileCache cache;
    cache.SetLocalCopies(true);
    cache.SetTreatAllAsRemote(true);
    cache.SetLocalFolder(local.path());
    const auto* slot = cache.SlotFor(files[0]);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->loaded);
    EXPECT_EQ(slot->bytes, test::Records({"the cat"}));
    const CaseFold fold;
    CorpusMatcher matcher(" cat", kMatchCaseSensitive, fold);
    EXPECT_EQ(AllHits(cache, files[0], matcher, 1).size(), 1u);
  }
  {
    // A local file is read where it lies even with local copies on.
    CorpusFileCache cache;
    cache.SetLocalCopies(true);
    cache.SetLocalFolder(local.path());
    ASSERT_NE(cache.SlotFor(files[1]), nullptr);
    EXPECT_EQ(cache.SlotFor(files[1])->name, files[1]);
  }
}

}  // namespace
}  // namespace vokra
