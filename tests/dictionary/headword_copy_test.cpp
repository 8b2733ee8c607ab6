// The headword copy kept in a file: a later process maps it only while the
// files it was made from are unchanged and the file itself is whole.
#include "dictionary/set/headword_copy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "support/fixtures.h"

namespace vokra {
namespace {

namespace fs = std::filesystem;

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch()).count();
}

class HeadwordCopyFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    source_ = (dir_.path() / "ENCZ.DBF").string();
    std::ofstream(source_) << "table";
    fs::last_write_time(source_, fs::file_time_type::clock::now() - std::chrono::hours(1));
    saved_ = (dir_.path() / "ENCZ.HWA").string();
  }
  // Records 1 (control), "house  " (type n), deleted, "mouse" (type v).
  void Make(HeadwordCopy* copy) {
    copy->Start({source_}, 1, 4);
    copy->AddOther(" ");
    ASSERT_TRUE(copy->AddPair("house  ", "n"));
    copy->AddOther("v");
    ASSERT_TRUE(copy->AddPair("mouse", "v"));
    copy->Finish(NowNs());
  }
  test::ScratchDir dir_;
  std::string source_, saved_;
};

TEST_F(HeadwordCopyFileTest, SavedCopyReadsBackAsMade) {
  HeadwordCopy made;
  Make(&made);
  ASSERT_TRUE(made.Trusted());
  ASSERT_TRUE(made.Save(saved_));
  HeadwordCopy loaded;
  ASSERT_TRUE(loaded.Load(saved_, {source_}, 1));
  ASSERT_EQ(loaded.Records(), 4);
  EXPECT_TRUE(loaded.Current());
  EXPECT_EQ(loaded.NextCandidate(1, "ous", "ous"), 2);
  EXPECT_EQ(loaded.NextCandidate(3, "ous", "zzz"), 4);
  EXPECT_EQ(loaded.NextCandidate(1, "use ", "use "), 0) << "trailing blanks are not in the lines";
  std::string text;
  loaded.TextOf(2, &text);
  EXPECT_EQ(text, "house  ");
  EXPECT_FALSE(loaded.IsPair(3));
  EXPECT_EQ(loaded.TypeOf(4), "v");
  // Another type width is another copy.
  EXPECT_FALSE(loaded.Load(saved_, {source_}, 2));
}

TEST_F(HeadwordCopyFileTest, ChangedSourcesAndDamagedFilesAreNotUsed) {
  HeadwordCopy made;
  Make(&made);
  ASSERT_TRUE(made.Save(saved_));
  const auto whole = fs::file_size(saved_);
  HeadwordCopy loaded;
  // A copy made moments after a write is not trusted, so not saved.
  HeadwordCopy fresh;
  std::ofstream(source_, std::ios::app) << "x";
  fresh.Start({source_}, 1, 1);
  ASSERT_TRUE(fresh.AddPair("dog", "n"));
  fresh.Finish(NowNs());
  EXPECT_FALSE(fresh.Trusted());
  EXPECT_FALSE(fresh.Save(saved_ + "2"));
  EXPECT_FALSE(fs::exists(saved_ + "2"));
  // The source was written after the saved copy was made.
  EXPECT_FALSE(loaded.Load(saved_, {source_}, 1));
  // A file cut short, or with a line start past the text, is refused.
  fs::last_write_time(source_, fs::file_time_type::clock::now() - std::chrono::hours(1));
  Make(&made);
  ASSERT_TRUE(made.Save(saved_));
  ASSERT_TRUE(loaded.Load(saved_, {source_}, 1));
  fs::resize_file(saved_, whole - 1);
  EXPECT_FALSE(loaded.Load(saved_, {source_}, 1));
  ASSERT_TRUE(made.Save(saved_));
  {
    std::fstream file(saved_, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(128 + 4 * 2);  // the third record's line start
    const char far[4] = {'\x7f', 0, 0, 0};
    file.write(far, 4);
  }
  EXPECT_FALSE(loaded.Load(saved_, {source_}, 1));
  EXPECT_EQ(loaded.Records(), 0);
}

}  // namespace
}  // namespace vokra
