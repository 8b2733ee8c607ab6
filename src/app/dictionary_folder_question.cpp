#include "app/dictionary_folder_question.h"

#include <QPushButton>

#include "app/app_startup.h"
#include "app/qt_text.h"
#include "app_firstrun/dictionary_maker_dialog.h"
#include "platform/folders.h"
#include "platform/settings/data_folder_registration.h"

namespace vokra {

namespace {

constexpr int kTitle = 490010;
constexpr int kNothingFound = 490001;
constexpr int kFolderAndReason = 490011;
constexpr int kMakeThere = 490007;
constexpr int kChooseAnother = 490008;
constexpr int kOpenWithout = 490009;
constexpr int kMakerTitle = 480000;
constexpr int kMakerWaiting = 480001;
constexpr int kMakerFailed = 480002;
constexpr int kCancel = 2;

QString Reason(FolderProblem problem) {
  switch (problem) {
    case FolderProblem::Missing: return Msg(490002);
    case FolderProblem::NotAFolder: return Msg(490003);
    case FolderProblem::NotReadable: return Msg(490004);
    case FolderProblem::BadName: return Msg(490005);
    case FolderProblem::NoSet: return Msg(490006);
    case FolderProblem::None: break;
  }
  return {};
}

QString FolderText(const std::string& folder) { return QString::fromUtf8(folder.data(), qsizetype(folder.size())); }

}  // namespace

QString FolderToMakeInto(const std::vector<NamedFolder>& folders) {
  for (const NamedFolder& named : folders)
    if (named.problem == FolderProblem::Missing || named.problem == FolderProblem::NoSet)
      return FolderText(named.folder);
  return QString::fromStdString(UserDataFolder().string());
}

DictionaryFolderQuestion::DictionaryFolderQuestion(const std::vector<NamedFolder>& folders, const QString& makeInto,
                                                   QWidget* parent)
    : QMessageBox(parent) {
  setObjectName(QStringLiteral("dictionaryFolderQuestion"));
  setIcon(QMessageBox::Warning);
  setWindowTitle(Msg(kTitle));
  QStringList lines{Msg(kNothingFound)};
  for (const NamedFolder& named : folders)
    if (named.problem != FolderProblem::None)
      lines << Msg(kFolderAndReason).arg(FolderText(named.folder), Reason(named.problem));
  setText(lines.join(QLatin1Char('\n')));
  if (!makeInto.isEmpty()) {
    make_ = addButton(Msg(kMakeThere).arg(makeInto), QMessageBox::AcceptRole);
    make_->setObjectName(QStringLiteral("makeThere"));
  }
  choose_ = addButton(Msg(kChooseAnother), QMessageBox::ActionRole);
  choose_->setObjectName(QStringLiteral("chooseAnother"));
  QPushButton* without = addButton(Msg(kOpenWithout), QMessageBox::RejectRole);
  without->setObjectName(QStringLiteral("openWithout"));
  setDefaultButton(make_ ? make_ : choose_);
  setEscapeButton(without);
}

DictionaryFolderQuestion::Answer DictionaryFolderQuestion::Ask() {
  exec();
  if (clickedButton() == make_ && make_) return Answer::MakeThere;
  if (clickedButton() == choose_) return Answer::ChooseAnother;
  return Answer::OpenWithout;
}

bool AskForDictionaryFolder(const QString& maker, const std::function<QString()>& chooseFolder) {
  while (FirstReachableDictionary().empty()) {
    const std::vector<NamedFolder> folders = NamedDictionaryFolders();
    const QString makeInto = maker.isEmpty() ? QString() : FolderToMakeInto(folders);
    DictionaryFolderQuestion question(folders, makeInto);
    switch (question.Ask()) {
      case DictionaryFolderQuestion::Answer::OpenWithout: return false;
      case DictionaryFolderQuestion::Answer::MakeThere: {
        app::DictionaryMakerDialog dialog({Msg(kMakerTitle), Msg(kMakerWaiting), Msg(kMakerFailed), Msg(kCancel)});
        // The maker says itself when it fails; then the question comes again.
        dialog.Run(maker, makeInto);
        break;
      }
      case DictionaryFolderQuestion::Answer::ChooseAnother: {
        const QString folder = chooseFolder();
        std::string error;
        if (!folder.isEmpty()) RegisterDataFolder(folder.toStdString(), &error);
        break;
      }
    }
  }
  return true;
}

}  // namespace vokra
