// The first start: with no search path and no set, the dictionary maker
// builds the set in the user's folder, the folder lands on the search list
// and the window opens on the new set; a folder the user named that holds no
// set is left alone. The maker is the build's vokra-make run on a short pair
// list, so the test stays quick.
#include <gtest/gtest.h>

#include <QFile>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "app/app_startup.h"
#include "app/first_start.h"
#include "app/main_window.h"
#include "app/word_list_view.h"
#include "dictionary/dict_test_set.h"
#include "dictionary/word_form_fixtures.h"
#include "platform/folders.h"
#include "platform/messages.h"
#include "support/fixtures.h"
#include "text/codepage.h"

namespace vokra {
namespace {

class FirstStartTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadInterfaceLanguage("EN", [](const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); });
  }

  // The build's maker on three pairs; each run leaves a line in "runs".
  QString Maker() {
    test::WriteFile(dir_ / "pairs.txt", "cat\tko\xC4\x8Dka\tN\ndog\tpes\tN\ndogma\tdogma\tN\n");
    const auto script = dir_ / "maker.sh";
    test::WriteFile(script, "#!/bin/sh\necho run >> '" + (dir_ / "runs").string() + "'\nexec '" VOKRA_MAKE_PATH
                            "' --pairs '" + (dir_ / "pairs.txt").string() + "' \"$@\"\n");
    QFile::setPermissions(QString::fromStdString(script.string()), QFile::ReadOwner | QFile::ExeOwner);
    return QString::fromStdString(script.string());
  }
  int Runs() const {
    std::ifstream runs(dir_ / "runs");
    int count = 0;
    for (std::string line; std::getline(runs, line);) ++count;
    return count;
  }

  test::ScratchDir dir_;
  test::UserConfigIn config_{dir_.path()};
  test::EngineEnvironment environment_{dir_.path()};
};

TEST_F(FirstStartTest, MakesTheSetOnceAndTheWindowOpensOnIt) {
  const QString maker = Maker();
  ASSERT_EQ(FirstReachableDictionary(), "");
  EXPECT_TRUE(MakeDictionaryWhenMissing(maker));
  EXPECT_EQ(Runs(), 1);
  EXPECT_TRUE(FindFileNoCase(UserDataFolder() / "ENCZ.DBF").has_value());
  EXPECT_EQ(FirstReachableDictionary(), "EN");
  // The next start finds the set: the maker does not run again.
  EXPECT_FALSE(MakeDictionaryWhenMissing(maker));
  EXPECT_EQ(Runs(), 1);

  CDictEngine engine;
  MainWindowStart start;
  start.languageCode = "EN";
  start.word = "dog";
  MainWindow window(engine, start);
  window.show();
  window.Started();
  const WordListModel& model = window.model();
  EXPECT_EQ(model.data(model.index(window.list()->SelectedRow(), WordListModel::Headword), Qt::DisplayRole).toString(), "dog");
  EXPECT_EQ(model.data(model.index(window.list()->SelectedRow(), WordListModel::Translation), Qt::DisplayRole).toString(), "pes");
}

TEST_F(FirstStartTest, ASetInTheUserFolderIsFoundWithoutTheSearchList) {
  // The set made once, then MOSKETA.INI lost (or the folder restored from a
  // backup without it): the set is found and the maker does not run again.
  const QString maker = Maker();
  ASSERT_TRUE(MakeDictionaryWhenMissing(maker));
  std::filesystem::remove(*FindFileNoCase(UserDataFolder() / "MOSKETA.INI"));
  EXPECT_EQ(FirstReachableDictionary(), "EN");
  EXPECT_FALSE(MakeDictionaryWhenMissing(maker));
  EXPECT_EQ(Runs(), 1);
}

TEST_F(FirstStartTest, AFolderTheUserNamedIsLeftAlone) {
  const QString maker = Maker();
  const auto empty = dir_ / "empty";
  std::filesystem::create_directories(empty);
  setenv("VOKRADIR", empty.c_str(), 1);
  EXPECT_FALSE(MakeDictionaryWhenMissing(maker));
  unsetenv("VOKRADIR");
  EXPECT_FALSE(MakeDictionaryWhenMissing(QString()));
  EXPECT_EQ(Runs(), 0);
}

}  // namespace
}  // namespace vokra
