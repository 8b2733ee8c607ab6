#include "staged_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "source_text.h"
#include "support/fixtures.h"

namespace vokra::make {
namespace {

std::string Read(const std::filesystem::path& path) {
  std::string text, error;
  ReadSourceText(path.string(), &text, &error);
  return text;
}

TEST(StagedFolder, FilesReachTheFolderOnlyWhenMovedIn) {
  test::ScratchDir dir;
  std::ofstream(dir / "ENCZ.DBF") << "old set";
  {
    StagedFolder failed(dir.path());
    ASSERT_TRUE(failed.ok());
    std::ofstream(failed.path() / "ENCZ.DBF") << "half a new set";
  }  // a run that stops here leaves the old set
  EXPECT_EQ(Read(dir / "ENCZ.DBF"), "old set");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

  StagedFolder staged(dir.path());
  std::ofstream(staged.path() / "ENCZ.DBF") << "new set";
  std::ofstream(staged.path() / "CZEN.CDX") << "new index";
  std::string error;
  ASSERT_TRUE(staged.MoveIn(&error)) << error;
  EXPECT_EQ(Read(dir / "ENCZ.DBF"), "new set");
  EXPECT_EQ(Read(dir / "CZEN.CDX"), "new index");
}

}  // namespace
}  // namespace vokra::make
