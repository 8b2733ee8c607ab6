#include "platform/settings/data_folder_registration.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/profile.h"
#include "platform/settings/data_file_search.h"
#include "platform/settings/dictionary_folders.h"
#include "platform/settings/settings_paths.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

class ConfigHomeAt {
 public:
  explicit ConfigHomeAt(const std::filesystem::path& folder) {
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) saved_ = old;
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  }
  ~ConfigHomeAt() {
    if (saved_.empty()) unsetenv("XDG_CONFIG_HOME");
    else setenv("XDG_CONFIG_HOME", saved_.c_str(), 1);
  }

 private:
  std::string saved_;
};

std::string SearchList() {
  return ProfileFile(GetUserDataFolder() + "MOSKETA.INI").GetProfileString("DIRECTORIES", "PATH", "");
}

TEST(DataFolderRegistration, AFolderGoesToTheFrontOfTheSearchListOnce) {
  test::ScratchDir dir;
  ConfigHomeAt config(dir / "config");
  const auto data = dir / "data";
  std::filesystem::create_directories(data);
  std::string error;
  ASSERT_TRUE(RegisterDataFolder(data, &error)) << error;
  EXPECT_EQ(SearchList(), data.string());
  ASSERT_TRUE(RegisterDataFolder(dir.path() / "data" / "", &error));  // the same folder written otherwise
  EXPECT_EQ(SearchList(), data.string());

  ProfileFile(GetUserDataFolder() + "MOSKETA.INI").WriteProfileString("DIRECTORIES", "PATH", "/a;/b");
  ASSERT_TRUE(RegisterDataFolder(data, &error));
  EXPECT_EQ(SearchList(), data.string() + ";/a;/b");
  ProfileFile(GetUserDataFolder() + "MOSKETA.INI").WriteProfileString("DIRECTORIES", "PATH", "/a," + data.string() + "/");
  ASSERT_TRUE(RegisterDataFolder(data, &error));
  EXPECT_EQ(SearchList(), "/a," + data.string() + "/");
}

TEST(DataFolderRegistration, TheProgramFindsTheSetThroughIt) {
  test::ScratchDir dir;
  ConfigHomeAt config(dir / "config");
  std::filesystem::create_directories(dir / "data");
  std::ofstream(dir / "data" / "ENCZ.DBF") << "x";
  EXPECT_FALSE(DataFileExists("EN"));
  std::string error;
  ASSERT_TRUE(RegisterDataFolder(dir / "data", &error)) << error;
  EXPECT_TRUE(DataFileExists("EN"));
  EXPECT_EQ(FindDataFile("EN"), (dir / "data" / "ENCZ.DBF").string());
}

TEST(DictionaryFolders, EachNamedFolderComesOnceWithWhatIsWrongWithIt) {
  test::ScratchDir dir;
  ConfigHomeAt config(dir / "config");
  std::filesystem::create_directories(dir / "set");
  std::ofstream(dir / "set" / "encz.dbf") << "x";
  std::filesystem::create_directories(dir / "empty");
  std::ofstream(dir / "file.txt") << "x";
  std::filesystem::create_directories(dir / "locked");
  std::filesystem::permissions(dir / "locked", std::filesystem::perms::none);
  const std::string d = dir.path().string();
  ProfileFile(GetUserDataFolder() + "MOSKETA.INI")
      .WriteProfileString("DIRECTORIES", "PATH", d + "/missing; " + d + "/file.txt," + d + "/empty;" + d + "/set;" +
                                                     d + "/bad\xff\xfename;" + d + "/empty");
  setenv("VOKRADIR", (d + "/locked").c_str(), 1);
  // The super-user reads every folder: there the locked one is merely empty.
  const FolderProblem locked = geteuid() == 0 ? FolderProblem::NoSet : FolderProblem::NotReadable;
  const std::vector<std::pair<std::string, FolderProblem>> expected = {
      {d + "/missing", FolderProblem::Missing}, {d + "/file.txt", FolderProblem::NotAFolder},
      {d + "/empty", FolderProblem::NoSet},     {d + "/set", FolderProblem::None},
      {d + "/bad\xff\xfename", FolderProblem::BadName}, {d + "/locked", locked}};
  std::vector<std::pair<std::string, FolderProblem>> found;
  for (const NamedFolder& named : NamedDictionaryFolders()) found.emplace_back(named.folder, named.problem);
  unsetenv("VOKRADIR");
  std::filesystem::permissions(dir / "locked", std::filesystem::perms::owner_all);
  EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace vokra
