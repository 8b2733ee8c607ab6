// vokra-make run as a process: which output folders it puts on the
// program's search list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/profile.h"
#include "platform/settings/settings_paths.h"
#include "support/fixtures.h"

namespace vokra::make {
namespace {

std::string SearchList() {
  return ProfileFile(GetUserDataFolder() + "MOSKETA.INI").GetProfileString("DIRECTORIES", "PATH", "");
}

// vokra-make puts its output folder on the list only when it is the user's
// own folder or --register asks for it, and says which on standard error.
TEST(DataFolderRegistration, TheMakerRegistersTheUserFolderOrWhenAsked) {
  test::ScratchDir dir;
  const std::string savedConfig = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  std::ofstream(dir / "pairs.txt") << "dog\tpes\tN\n";
  auto said = [&] {
    std::ifstream in(dir / "said");
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string user = GetUserDataFolder();
  const std::string scratch = (dir / "scratch").string(), kept = (dir / "kept").string();
  struct Case {
    std::string out;
    bool registerFlag;
    std::string list;    // the search list afterwards
    std::string said;    // in the maker's output
  } cases[] = {
      {scratch, false, "", "is not on the program's search list (--register puts it there)"},
      {kept, true, kept, "is on the program's search list"},
      {user, false, std::string(user, 0, user.size() - 1) + ";" + kept, "is on the program's search list"},
  };
  for (const Case& c : cases) {
    const std::string command = "'" VOKRA_MAKE_PATH "' --pairs '" + (dir / "pairs.txt").string() + "' --out '" +
                                c.out + "'" + (c.registerFlag ? " --register" : "") + " 2>'" +
                                (dir / "said").string() + "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(c.out) / "ENCZ.DBF"));
    EXPECT_EQ(SearchList(), c.list) << c.out;
    EXPECT_NE(said().find(c.said), std::string::npos) << said();
  }
  if (savedConfig.empty()) unsetenv("XDG_CONFIG_HOME");
  else setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
}

}  // namespace
}  // namespace vokra::make
