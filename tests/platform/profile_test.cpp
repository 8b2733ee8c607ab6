#include "platform/profile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <sys/stat.h>

#include "support/fixtures.h"

namespace vokra {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(ProfileFile, MissingFileReadsDefaultsAndFirstWriteCreatesIt) {
  test::ScratchDir dir;
  ProfileFile profile(dir / "sub" / "vokra.ini");
  EXPECT_EQ(profile.GetProfileInt("Options", "SEARCH", -1), -1);
  EXPECT_EQ(profile.GetProfileString("Options", "Font", "Arial"), "Arial");
  ASSERT_TRUE(profile.WriteProfileInt("Options", "SEARCH", 20));
  EXPECT_EQ(ReadFile(dir / "sub" / "vokra.ini"), "[Options]\nSEARCH=20\n");
}

TEST(ProfileFile, WriteKeepsCommentsUnknownSectionsAndLineEndings) {
  test::ScratchDir dir;
  const std::string original =
      "; hand-written note\r\n"
      "[Unknown]\r\n"
      "  odd line without equals\r\n"
      "X = 1 ; not a comment to us\r\n"
      "\r\n"
      "[options]\r\n"
      "search=5\r\n"
      "Colour=255,0,0\r\n"
      "\r\n"
      "[Tail]\r\n"
      "k=v";
  WriteFile(dir / "p.ini", original);
  ProfileFile profile(dir / "p.ini");

  ASSERT_TRUE(profile.WriteProfileInt("OPTIONS", "Search", 7));
  ASSERT_TRUE(profile.WriteProfileString("Options", "New", "a b"));
  ASSERT_TRUE(profile.WriteProfileString("Fresh", "Key", "x"));

  std::string expected = original;
  expected.replace(expected.find("search=5"), 8, "Search=7");
  expected.insert(expected.find("Colour=255,0,0\r\n") + 16, "New=a b\r\n");
  expected += "\r\n[Fresh]\r\nKey=x\r\n";
  EXPECT_EQ(ReadFile(dir / "p.ini"), expected);
  EXPECT_EQ(profile.GetProfileString("unknown", "x", ""), "1 ; not a comment to us");
}

TEST(ProfileFile, IntegersParseLikeTheWindowsReader) {
  test::ScratchDir dir;
  ProfileFile profile(dir / "p.ini");
  const struct {
    const char* stored;
    int expected;
  } cases[] = {{"42", 42},  {"  -3", -3},     {"+8", 8},   {"12abc", 12},
               {"abc", 99}, {"", 99},         {"-", 99},   {"\"17\"", 17},
               {"0", 0},    {"-2147483648", -2147483647 - 1}};
  for (const auto& c : cases) {
    ASSERT_TRUE(profile.WriteProfileString("S", "K", c.stored));
    EXPECT_EQ(profile.GetProfileInt("S", "K", 99), c.expected) << "stored: " << c.stored;
  }
}

TEST(ProfileFile, ValuesAreWrittenAsGivenAndReadBack) {
  test::ScratchDir dir;
  ProfileFile profile(dir / "p.ini");
  ASSERT_TRUE(profile.WriteProfileString("S", "Font", "Arial,10,0,0,238"));
  ASSERT_TRUE(profile.WriteProfileString("S", "Empty", ""));
  EXPECT_EQ(profile.GetProfileString("s", "font", "-"), "Arial,10,0,0,238");
  EXPECT_EQ(profile.GetProfileString("S", "Empty", "-"), "");
  ASSERT_TRUE(profile.DeleteProfileKey("S", "Font"));
  EXPECT_EQ(profile.GetProfileString("S", "Font", "-"), "-");
}

// Each write renames a new file over the old, so the file's inode tells
// whether a write touched the disk.
TEST(ProfileFile, AValueThatReadsBackTheSameIsNotWrittenAgain) {
  test::ScratchDir dir;
  const auto path = dir / "p.ini";
  WriteFile(path, "[S]\nK = 1\nQ=\"a b\"\n");
  ProfileFile profile(path);
  const auto inode = [&] {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
  };
  const auto before = inode();
  ASSERT_TRUE(profile.WriteProfileInt("s", "k", 1));
  ASSERT_TRUE(profile.WriteProfileString("S", "Q", "a b"));
  EXPECT_EQ(inode(), before);
  EXPECT_EQ(ReadFile(path), "[S]\nK = 1\nQ=\"a b\"\n");
  ASSERT_TRUE(profile.WriteProfileInt("S", "K", 2));
  EXPECT_NE(inode(), before);
  EXPECT_EQ(profile.GetProfileInt("S", "K", 0), 2);
}

TEST(ProfileFile, ReadsFollowChangesOnDiskAndOnlyTheFirstSectionOfANameCounts) {
  test::ScratchDir dir;
  WriteFile(dir / "p.ini", "[S]\nK=1\n[T]\nK=9\n[s]\nK=5\nL=6\n");
  ProfileFile profile(dir / "p.ini");
  EXPECT_EQ(profile.GetProfileInt("S", "K", 0), 1);
  EXPECT_EQ(profile.GetProfileInt("S", "L", 0), 0) << "keys of a second [s] are not read";
  // Another program rewrites the file in place, same size, at once.
  WriteFile(dir / "p.ini", "[S]\nK=2\n[T]\nK=9\n[s]\nK=5\nL=6\n");
  EXPECT_EQ(profile.GetProfileInt("S", "K", 0), 2);
  // Another instance writes (a new file renamed over this one).
  ASSERT_TRUE(ProfileFile(dir / "p.ini").WriteProfileInt("T", "K", 3));
  EXPECT_EQ(profile.GetProfileInt("t", "k", 0), 3);
  std::filesystem::remove(dir / "p.ini");
  EXPECT_EQ(profile.GetProfileInt("S", "K", 7), 7);
}

TEST(ProfileFile, OverlongLinesAreIgnoredCountedAndKept) {
  test::ScratchDir dir;
  const std::string huge(4 << 20, 'x');
  const std::string original = "[S]\nA=1\n[" + huge + "]\nK=" + huge + "\nB=2\n";
  WriteFile(dir / "p.ini", original);
  ProfileFile profile(dir / "p.ini");
  EXPECT_EQ(profile.IgnoredLongLines(), 2u);
  EXPECT_EQ(profile.GetProfileInt("S", "A", 0), 1);
  EXPECT_EQ(profile.GetProfileInt("S", "B", 0), 2) << "an over-long line is no section header";
  EXPECT_EQ(profile.GetProfileString("S", "K", "-"), "-");
  ASSERT_TRUE(profile.WriteProfileInt("S", "C", 3));
  EXPECT_EQ(ReadFile(dir / "p.ini"), original + "C=3\n") << "a write keeps the ignored lines";
  const std::string fine(ProfileFile::kMaxLineLength - 2, 'v');
  ASSERT_TRUE(profile.WriteProfileString("S", "D", fine));
  EXPECT_EQ(profile.GetProfileString("S", "D", "-"), fine) << "a line of the longest length is read";
}

TEST(ProfileFile, WithoutAFileWritesFail) {
  ProfileFile profile;
  EXPECT_FALSE(profile.WriteProfileInt("S", "K", 1));
  EXPECT_EQ(profile.GetProfileInt("S", "K", 3), 3);
}

}  // namespace
}  // namespace vokra
