#include "platform/folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/fixtures.h"

namespace vokra {
namespace {

TEST(Folders, FileNamesAreFoundWithoutRegardToCase) {
  test::ScratchDir dir;
  std::filesystem::create_directories(dir / "Data");
  std::ofstream(dir / "Data" / "EnCz.dbf") << "x";
  EXPECT_EQ(FindFileNoCase(dir / "Data" / "EnCz.dbf"), dir / "Data" / "EnCz.dbf");
  EXPECT_EQ(FindFileNoCase(dir / "Data" / "ENCZ.DBF"), dir / "Data" / "EnCz.dbf");
  EXPECT_EQ(FindFileNoCase(dir / "DATA" / "encz.DBF"), dir / "Data" / "EnCz.dbf");
  EXPECT_FALSE(FindFileNoCase(dir / "Data" / "CZEN.DBF"));
  EXPECT_EQ(ResolveFileNoCase(dir / "Data" / "NEW.DBF"), dir / "Data" / "NEW.DBF");
}

TEST(Folders, UserDataFolderFollowsXdgConfigHomeAndIsCreated) {
  test::ScratchDir dir;
  const char* old = std::getenv("XDG_CONFIG_HOME");
  std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
  auto folder = UserDataFolder();
  EXPECT_EQ(folder, dir / "Verbatix");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  if (old) setenv("XDG_CONFIG_HOME", saved.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace vokra
