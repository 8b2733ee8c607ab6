// Settings storage: profile placement, data-file search, shared settings,
// autostart entry, colour text, the companion translator and key names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/folders.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "platform/settings/autostart.h"
#include "platform/settings/colour_text.h"
#include "platform/settings/companion_translator.h"
#include "platform/settings/data_file_search.h"
#include "platform/settings/profile_placement.h"
#include "platform/settings/settings_keys.h"
#include "platform/settings/settings_paths.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

using test::ScratchDir;
namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Points the user folder, the program folder, the search variable and the
// current folder at a scratch tree for one test, and puts them back after.
class SettingsEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_config_ = Get("XDG_CONFIG_HOME");
    saved_search_ = Get("VOKRADIR");
    saved_cwd_ = fs::current_path();
    ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    ::unsetenv("VOKRADIR");
    fs::create_directories(dir_ / "program");
    fs::create_directories(dir_ / "cwd");
    SetProgramFolder(dir_ / "program");
    fs::current_path(dir_ / "cwd");
  }
  void TearDown() override {
    fs::current_path(saved_cwd_);
    SetProgramFolder({});
    Restore("XDG_CONFIG_HOME", saved_config_);
    Restore("VOKRADIR", saved_search_);
  }
  static std::optional<std::string> Get(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  static void Restore(const char* name, const std::optional<std::string>& value) {
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  fs::path UserFolder() const { return dir_ / "config" / "Verbatix"; }

  ScratchDir dir_;
  std::optional<std::string> saved_config_, saved_search_;
  fs::path saved_cwd_;
};

TEST_F(SettingsEnvironment, FirstStartCopiesTheSeedByteForByte) {
  std::string seed = "[Options]\r\nSKIN=3\r\n";
  seed += std::string(1234, 'x');  // more than one 500-byte block
  WriteFile(dir_ / "program" / "vokra.CFG", seed);
  ProfilePlaces places{(dir_ / "program").string(), GetUserDataFolder(), "vokra"};
  std::string chosen = ChooseProfileFile(places);
  EXPECT_EQ(chosen, (UserFolder() / "vokra.INI").string());
  EXPECT_EQ(ReadFile(chosen), seed);
  // A later start keeps the user's file even when the seed changes.
  WriteFile(chosen, "[Options]\nSKIN=1\n");
  WriteFile(dir_ / "program" / "vokra.CFG", "[Options]\nSKIN=4\n");
  EXPECT_EQ(ChooseProfileFile(places), chosen);
  EXPECT_EQ(ReadFile(chosen), "[Options]\nSKIN=1\n");
}

TEST_F(SettingsEnvironment, UnusableUserFolderFallsBackToTheProgramFolder) {
  WriteFile(dir_ / "program" / "vokra.CFG", "[Options]\nSKIN=3\n");
  // A plain file where the folder should be: nothing can be created in it.
  WriteFile(dir_ / "notafolder", "x");
  ProfilePlaces places{(dir_ / "program").string(), (dir_ / "notafolder").string(), "vokra"};
  std::string chosen = ChooseProfileFile(places);
  EXPECT_EQ(chosen, (dir_ / "program" / "vokra.INI").string());
  EXPECT_EQ(ReadFile(chosen), "[Options]\nSKIN=3\n");
  // An existing fallback profile is never overwritten by the seed.
  WriteFile(dir_ / "program" / "vokra.INI", "[Options]\nSKIN=1\n");
  ChooseProfileFile(places);
  EXPECT_EQ(ReadFile(dir_ / "program" / "vokra.INI"), "[Options]\nSKIN=1\n");
}

TEST_F(SettingsEnvironment, NoSeedMeansAnEmptyPerUserFile) {
  ProfilePlaces places{(dir_ / "program").string(), GetUserDataFolder(), "vokra"};
  EXPECT_EQ(ChooseProfileFile(places), (UserFolder() / "vokra.INI").string());
  EXPECT_FALSE(fs::exists(dir_ / "program" / "vokra.INI"));
}

TEST_F(SettingsEnvironment, NoUserFolderMeansTheBareName) {
  ProfilePlaces places{(dir_ / "program").string(), "", "VOKRADI.EXE"};
  EXPECT_EQ(ChooseProfileFile(places), "VOKRADI.INI");
}

TEST_F(SettingsEnvironment, SearchListRetriesWithoutLeadingBlanks) {
  // "C:\DICT, D:\DATA" on this system: the second folder follows ", ".
  WriteFile(dir_ / "data" / "ENCZ.DBF", "x");
  std::string list = (dir_ / "dict").string() + ", " + (dir_ / "data").string();
  WriteFile(UserFolder() / "MOSKETA.INI", "[DIRECTORIES]\nPATH=" + list + "\n");
  std::string path;
  EXPECT_TRUE(LocateDataFile("EN", &path));
  EXPECT_EQ(path, (dir_ / "data" / "ENCZ.DBF").string());
}

TEST_F(SettingsEnvironment, SearchOrderAndFallbacks) {
  struct Case {
    const char* what;
    std::string userPath, programPath, variable;
    std::vector<std::string> files;  // relative to the scratch folder
    std::string expected;            // relative; "" = empty; "=NAME" = bare name
    bool exists;
  };
  const std::vector<Case> cases = {
      {"nothing configured, nothing found", "", "", "", {}, "=ENCZ.DBF", false},
      {"a list that finds nothing gives empty", "a", "", "", {}, "", false},
      {"per-user list before the program list", "a", "b", "", {"a/ENCZ.DBF", "b/ENCZ.DBF"}, "a/ENCZ.DBF", true},
      {"program list after the user list", "a", "b", "", {"b/ENCZ.DBF"}, "b/ENCZ.DBF", true},
      {"environment variable as the second pass", "a", "", "c;d", {"d/ENCZ.DBF"}, "d/ENCZ.DBF", true},
      {"program folder after both passes", "a", "", "", {"program/ENCZ.DBF"}, "program/ENCZ.DBF", true},
      {"the user's folder after the lists and the program folder", "a", "", "",
       {"config/Verbatix/ENCZ.DBF"}, "config/Verbatix/ENCZ.DBF", true},
      {"the program folder before the user's", "", "", "", {"program/ENCZ.DBF", "config/Verbatix/ENCZ.DBF"},
       "program/ENCZ.DBF", true},
      {"the user's folder before the current one", "", "", "", {"cwd/ENCZ.DBF", "config/Verbatix/ENCZ.DBF"},
       "config/Verbatix/ENCZ.DBF", true},
      {"current folder last", "", "", "", {"cwd/ENCZ.DBF"}, "=ENCZ.DBF", true},
      {"names match without regard to case", "a", "", "", {"a/encz.dbf"}, "a/encz.dbf", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_ / "a"), fs::remove_all(dir_ / "b"), fs::remove_all(dir_ / "d");
    fs::remove(dir_ / "program" / "ENCZ.DBF"), fs::remove(dir_ / "cwd" / "ENCZ.DBF");
    fs::remove(UserFolder() / "ENCZ.DBF");
    fs::remove(UserFolder() / "MOSKETA.INI"), fs::remove(dir_ / "program" / "MOSKETA1.INI");
    auto withDir = [&](const std::string& list) {
      std::string out;
      size_t begin = 0;
      while (begin <= list.size()) {
        size_t end = list.find(';', begin);
        if (end == std::string::npos) end = list.size();
        out += (out.empty() ? "" : ";") + (dir_ / list.substr(begin, end - begin)).string();
        begin = end + 1;
      }
      return out;
    };
    if (!c.userPath.empty())
      WriteFile(UserFolder() / "MOSKETA.INI", "[DIRECTORIES]\nPATH=" + withDir(c.userPath) + "\n");
    if (!c.programPath.empty())
      WriteFile(dir_ / "program" / "MOSKETA1.INI", "[DIRECTORIES]\nPATH=" + withDir(c.programPath) + "\n");
    if (!c.variable.empty())
      ::setenv("VOKRADIR", withDir(c.variable).c_str(), 1);
    else
      ::unsetenv("VOKRADIR");
    for (const std::string& file : c.files) WriteFile(dir_ / file, "x");
    std::string expected = c.expected.empty() ? ""
                           : c.expected[0] == '=' ? c.expected.substr(1)
                                                  : (dir_ / c.expected).string();
    EXPECT_EQ(FindDataFile("EN"), expected);
    EXPECT_EQ(DataFileExists("EN"), c.exists);
  }
}

TEST_F(SettingsEnvironment, SharedIntegerComesFromTheProgramFileFirst) {
  EXPECT_EQ(ReadSharedSettingInt("TOOLS", "NET", 0), 0);
  WriteFile(UserFolder() / "MOSKETA.INI", "[TOOLS]\nNET=2\n");
  EXPECT_EQ(ReadSharedSettingInt("TOOLS", "NET", 0), 2);
  WriteFile(dir_ / "program" / "MOSKETA1.INI", "[TOOLS]\nNET=1\n");
  EXPECT_EQ(ReadSharedSettingInt("TOOLS", "NET", 0), 1);
}

TEST_F(SettingsEnvironment, AutoStartEntryRoundTrip) {
  const std::string exe = "/opt/vokra dir/bin/vokra";
  EXPECT_FALSE(IsAutoStartOn(exe));
  ASSERT_EQ(SetAutoStart(true, exe), 0);
  EXPECT_TRUE(IsAutoStartOn(exe));
  EXPECT_FALSE(IsAutoStartOn("/usr/bin/vokra"));
  EXPECT_NE(ReadFile(AutoStartEntryPath()).find(" /l\n"), std::string::npos);
  ASSERT_EQ(SetAutoStart(false, exe), 0);
  EXPECT_FALSE(IsAutoStartOn(exe));
  // A hand-written entry with the plain path and the flag counts as on.
  WriteFile(AutoStartEntryPath(), "[Desktop Entry]\nExec=/usr/bin/vokra /l\n");
  EXPECT_TRUE(IsAutoStartOn("/usr/bin/vokra"));
}

// The desktop's autostart reads the entry: on and off, it must be one it accepts.
TEST_F(SettingsEnvironment, AutoStartEntryPassesTheDesktopEntryValidator) {
  if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "desktop-file-validate is missing (desktop-file-utils)";
  const std::string validate = "desktop-file-validate '" + AutoStartEntryPath() + "'";
  for (bool on : {true, false}) {
    ASSERT_EQ(SetAutoStart(on, "/opt/vokra dir/bin/vokra"), 0);
    EXPECT_EQ(std::system(validate.c_str()), 0) << ReadFile(AutoStartEntryPath());
  }
}

TEST(ExecutableOfCommand, Forms) {
  EXPECT_EQ(ExecutableOfCommand("/usr/bin/vokra /l"), "/usr/bin/vokra");
  EXPECT_EQ(ExecutableOfCommand("  /usr/bin/vokra  "), "/usr/bin/vokra");
  EXPECT_EQ(ExecutableOfCommand("\"/a b/vo\\\"kra\" /l"), "/a b/vo\"kra");
  EXPECT_EQ(ExecutableOfCommand("\"/unterminated"), "");
  EXPECT_EQ(ExecutableOfCommand(""), "");
}

TEST_F(SettingsEnvironment, CompanionTranslatorFile) {
  std::string ini;
  EXPECT_FALSE(FindTranslatorIni(&ini));
  WriteFile(dir_ / "translator" / "server.so", "x");
  WriteFile(dir_ / "translator" / "translat.ini", "[Language]\nLanguage of Menu=EN\n");
  WriteFile(TranslatorRegistrationPath(), "=" + (dir_ / "translator" / "server.so").string() + "\n");
  ASSERT_TRUE(FindTranslatorIni(&ini));
  EXPECT_EQ(ini, (dir_ / "translator" / "translat.ini").string());
  EXPECT_EQ(ReadUiLanguageSetting(), "EN");
  // A registration naming a missing server means no companion.
  WriteFile(TranslatorRegistrationPath(), "=" + (dir_ / "nowhere" / "server.so").string() + "\n");
  EXPECT_FALSE(FindTranslatorIni(&ini));
  EXPECT_TRUE(ini.empty());
}

TEST(ColourText, ParseAndFormat) {
  struct Case {
    const char* text;
    bool ok;
    Colour colour;
  };
  const Case cases[] = {
      {"255,0,128", true, 255 + 128 * 65536}, {" 1, 2, 3", true, 1 + 2 * 256 + 3 * 65536},
      {"0,0,0", true, 0},                      {"256,0,0", false, 0},
      {",1,2", false, 0},                      {"1,2", false, 0},
      {"", false, 0},                          {"1,-2,3", false, 0},
      {"1,2,256", false, 0},                   {"99999999999999999999,0,0", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Colour colour = 0xDEADBEEF;
    EXPECT_EQ(ParseColour(c.text, &colour), c.ok);
    EXPECT_EQ(colour, c.ok ? c.colour : 0xDEADBEEF);
  }
  EXPECT_EQ(FormatColour(255 + 128 * 65536), "255,0,128");
}

TEST(SettingKeys, DefaultsAndNamedKeys) {
  ScratchDir dir;
  ProfileFile profile(dir / "vokra.INI");
  EXPECT_EQ(GetSetting(profile, Setting::Search), -1);
  EXPECT_EQ(GetSetting(profile, Setting::SavePos), 1);
  EXPECT_EQ(GetSetting(profile, Setting::MainW2), 640);
  EXPECT_EQ(GetSettingText(profile, Setting::FontCzech), "Arial");
  EXPECT_EQ(KeyOf(DefinitionOf(Setting::OptionsWord)), MessageString(28));
  EXPECT_EQ(SectionOf(DefinitionOf(Setting::OptionsWord)), MessageString(32));
  EXPECT_EQ(SavedPositionKey(3), "SAVEPOSL3");
  EXPECT_EQ(HistoryKey(MessageString(2002), 7), "HE7");
  EXPECT_EQ(HistoryKey("QQ", 0), "HX0");
  // "TOOLS" and "Tools" are one section.
  ASSERT_TRUE(profile.WriteProfileString("Tools", "CLEN", "1"));
  EXPECT_EQ(GetSetting(profile, Setting::ClenEnabled), 1);
}

TEST(SettingKeys, GeneratedListLimitIsClamped) {
  ScratchDir dir;
  ProfileFile profile(dir / "vokra.INI");
  const std::pair<int, int> cases[] = {{500, 1000}, {20000, 1000}, {10000, 10000}, {1000, 1000}, {4321, 4321}};
  for (auto [stored, used] : cases) {
    ASSERT_TRUE(profile.WriteProfileInt(MessageString(32), "NUMLIST", stored));
    EXPECT_EQ(GeneratedListLimit(profile), used) << stored;
  }
}

TEST(PathHelpers, Parts) {
  EXPECT_EQ(DirectoryPart("/a/b/ENCZ.DBF"), "/a/b/");
  EXPECT_EQ(DirectoryPart("ENCZ.DBF"), "");
  EXPECT_EQ(FileNamePart("/a/b/ENCZ.DBF"), "ENCZ.DBF");
  EXPECT_EQ(ExtensionPart("/a/b/ENCZ.DBF"), "DBF");
  EXPECT_EQ(ExtensionPart("/a.d/ENCZ"), "");
  EXPECT_EQ(WithoutExtension("/a.d/ENCZ"), "/a.d/ENCZ");
  EXPECT_EQ(WithoutExtension("/a/ENCZ.DBF"), "/a/ENCZ");
  EXPECT_EQ(WithTrailingSeparator(""), "");
  EXPECT_EQ(WithTrailingSeparator("/a"), "/a/");
  EXPECT_EQ(WithTrailingSeparator("/a/"), "/a/");
  EXPECT_FALSE(ExecutablePath().empty());
}

}  // namespace
}  // namespace vokra
