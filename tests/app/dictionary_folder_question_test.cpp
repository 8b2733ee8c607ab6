// Folders named for dictionaries that give none: the start names each folder
// with its reason and offers to make the dictionary there, to choose another
// folder or to open without one.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QPixmap>
#include <cstdlib>
#include <optional>

#include "app/app_startup.h"
#include "app/dictionary_folder_question.h"
#include "dictionary/word_form_fixtures.h"
#include "modal_answer.h"
#include "platform/folders.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "platform/settings/settings_paths.h"
#include "support/fixtures.h"
#include "text/codepage.h"

namespace vokra {
namespace {

class DictionaryFolderQuestionTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadInterfaceLanguage("EN", [](const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); });
    std::filesystem::create_directories(dir_ / "empty");
    test::WriteFile(dir_ / "file.txt", "x");
    SearchList(Folder("missing") + ";" + Folder("file.txt"));
  }
  std::string Folder(const char* name) const { return (dir_ / name).string(); }
  void SearchList(const std::string& list) {
    ProfileFile(GetUserDataFolder() + "MOSKETA.INI").WriteProfileString("DIRECTORIES", "PATH", list);
  }
  std::string SearchList() const {
    return ProfileFile(GetUserDataFolder() + "MOSKETA.INI").GetProfileString("DIRECTORIES", "PATH", "");
  }
  // Answers the next question with the button of that name and keeps its text.
  void Answer(const char* button, QString* text) {
    test::AnswerModal<QMessageBox>(
        [button, text](QMessageBox* box) {
          *text = box->text();
          // The README's picture, when pictures are asked for.
          if (const char* out = std::getenv("VOKRA_SCREENSHOTS"))
            box->grab().save(QString::fromLocal8Bit(out) + QStringLiteral("/dictionary-folder-EN.png"));
          box->findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
        },
        QStringLiteral("dictionaryFolderQuestion"));
  }
  // The build's maker on two pairs.
  QString Maker() {
    test::WriteFile(dir_ / "pairs.txt", "cat\tko\xC4\x8Dka\tN\ndog\tpes\tN\n");
    const auto script = dir_ / "maker.sh";
    test::WriteFile(script, "#!/bin/sh\nexec '" VOKRA_MAKE_PATH "' --pairs '" + (dir_ / "pairs.txt").string() +
                                "' \"$@\"\n");
    QFile::setPermissions(QString::fromStdString(script.string()), QFile::ReadOwner | QFile::ExeOwner);
    return QString::fromStdString(script.string());
  }

  test::ScratchDir dir_;
  test::UserConfigIn config_{dir_.path()};
};

TEST_F(DictionaryFolderQuestionTest, NamesEachFolderWithItsReasonAndOpensWithoutWhenAskedTo) {
  QString text;
  int chosen = 0;
  Answer("openWithout", &text);
  EXPECT_FALSE(AskForDictionaryFolder(QString(), [&] { return ++chosen, QString(); }));
  EXPECT_TRUE(text.contains(QString::fromStdString(Folder("missing")) + ": the folder does not exist")) << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromStdString(Folder("file.txt")) + ": this is a file, not a folder"))
      << text.toStdString();
  EXPECT_EQ(chosen, 0);
}

TEST_F(DictionaryFolderQuestionTest, AnotherFolderGoesOnTheSearchListAndIsAskedAboutUntilItHoldsASet) {
  std::filesystem::create_directories(dir_ / "set");
  test::WriteFile(dir_ / "set" / "ENCZ.DBF", "x");
  QString first, second;
  std::vector<std::string> offered = {Folder("empty"), Folder("set")};
  Answer("chooseAnother", &first);
  EXPECT_TRUE(AskForDictionaryFolder(QString(), [&] {
    const QString folder = QString::fromStdString(offered.front());
    offered.erase(offered.begin());
    // The empty folder is named next time, with its reason.
    if (!offered.empty()) Answer("chooseAnother", &second);
    return folder;
  }));
  EXPECT_TRUE(second.contains(QString::fromStdString(Folder("empty")) + ": the folder holds no dictionary"))
      << second.toStdString();
  EXPECT_EQ(SearchList().rfind(Folder("set") + ";", 0), 0u) << SearchList();
  EXPECT_EQ(FirstReachableDictionary(), "EN");
}

TEST_F(DictionaryFolderQuestionTest, TheMakerFillsTheMissingFolder) {
  QString text;
  Answer("makeThere", &text);
  EXPECT_TRUE(AskForDictionaryFolder(Maker(), [] { return QString(); }));
  EXPECT_TRUE(FindFileNoCase(dir_ / "missing" / "ENCZ.DBF").has_value());
  EXPECT_EQ(FirstReachableDictionary(), "EN");
}

}  // namespace
}  // namespace vokra
