#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "spelling_files.h"
#include "support/fixtures.h"

namespace vokra::make {
namespace {

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(SpellingFiles, NamesFollowTheWordListNames) {
  EXPECT_EQ(SpellingBaseName(0), "CZ");
  EXPECT_EQ(SpellingBaseName(2), "ENCZ");
}

TEST(SpellingFiles, CopiesAreReadByHunspell) {
  test::ScratchDir dir;
  const std::string aff = "SET UTF-8\nSFX Z Y 2\nSFX Z a y a\nSFX Z a ami a\n";
  const std::string dic = "3\nžena/Z\npes\nkočka/Z\n";
  WriteText(dir / "cs.aff", aff);
  WriteText(dir / "cs.dic", dic);
  std::filesystem::create_directory(dir / "out");
  SpellingCopy copy;
  std::string error;
  ASSERT_TRUE(WriteSpellingFiles((dir / "cs.aff").string(), (dir / "cs.dic").string(),
                                 (dir / "out").string(), SpellingBaseName(0), &copy, &error))
      << error;
  EXPECT_EQ(copy.dicPath, (dir / "out" / "CZ.DIC").string());
  EXPECT_EQ(copy.affPath, (dir / "out" / "CZ.AFF").string());
  EXPECT_EQ(copy.words, 3);
  EXPECT_EQ(ReadText(copy.affPath), aff);
  EXPECT_EQ(ReadText(copy.dicPath), dic);
  EXPECT_EQ(VerifySpellingFiles(copy), "");

  // A second run replaces the files.
  ASSERT_TRUE(WriteSpellingFiles((dir / "cs.aff").string(), (dir / "cs.dic").string(),
                                 (dir / "out").string(), "CZ", &copy, &error));
}

TEST(SpellingFiles, MissingSourcesAndBrokenCopiesAreReported) {
  test::ScratchDir dir;
  SpellingCopy copy;
  std::string error;
  EXPECT_FALSE(WriteSpellingFiles((dir / "none.aff").string(), (dir / "none.dic").string(),
                                  dir.path().string(), "CZ", &copy, &error));
  EXPECT_NE(error.find("none.aff"), std::string::npos);
  EXPECT_FALSE(WriteSpellingFiles("a", "b", dir.path().string(), "", &copy, &error));

  // A dictionary without words, or without its .DIC, is refused.
  WriteText(dir / "E.AFF", "SET UTF-8\n");
  WriteText(dir / "E.DIC", "0\n");
  copy = {(dir / "E.DIC").string(), (dir / "E.AFF").string(), 0};
  EXPECT_NE(VerifySpellingFiles(copy), "");
  copy.dicPath = (dir / "missing.DIC").string();
  EXPECT_NE(VerifySpellingFiles(copy), "");
}

}  // namespace
}  // namespace vokra::make
