#include "app/trainer_export_dialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_dialogs.h"
#include "app/help_window.h"
#include "app/qt_text.h"
#include "keyboard/keyboard_operations.h"
#include "widgets/hyperlink.h"

namespace vokra {
namespace {

// Dialog texts: message strings 206000.. (adding) and 207000.. (folder).
constexpr int kAddDialog = 206;
constexpr int kFolderDialog = 207;

QString Text(int dialog, int item) { return QStringLiteral("#%1").arg(dialog * 1000 + item); }

// Folder paths are file-system bytes in the core.
QString FolderText(const std::string& folder) { return QFile::decodeName(QByteArray::fromStdString(folder)); }
std::string FolderPath(const QString& text) { return QFile::encodeName(text).toStdString(); }

// The dialog's frame: a title, a text, the folder box (control 157) with
// its browse button; the caller adds its own rows before the buttons.
class FolderDialog {
 public:
  FolderDialog(QWidget* parent, int number, const std::string& folder) : dialog_(parent) {
    dialog_.setObjectName(QStringLiteral("trainerDialog%1").arg(number));
    dialog_.setWindowTitle(Text(number, 0));
    layout_ = new QVBoxLayout(&dialog_);
    layout_->addWidget(new QLabel(Text(number, 1), &dialog_));
    auto* row = new QHBoxLayout;
    folder_ = new QLineEdit(FolderText(folder), &dialog_);
    folder_->setObjectName(QStringLiteral("trainerFolder"));
    folder_->setAccessibleName(Text(kAddDialog, 157));
    folder_->setMinimumWidth(320);
    auto* browse = new QPushButton(Text(kAddDialog, 103), &dialog_);
    browse->setAccessibleName(Text(kAddDialog, 103));
    QObject::connect(browse, &QPushButton::clicked, &dialog_, [this] {
      const QString chosen = QFileDialog::getExistingDirectory(&dialog_, Msg(kAddDialog * 1000 + 157), folder_->text());
      if (!chosen.isEmpty()) folder_->setText(chosen);
    });
    row->addWidget(folder_);
    row->addWidget(browse);
    layout_->addLayout(row);
    // Control 158: the help page on the trainer and its lessons.
    auto* help = new Hyperlink(Msg(kAddDialog * 1000 + 158), &dialog_);
    help->setObjectName(QStringLiteral("trainerHelp"));
    QObject::connect(help, &Hyperlink::activated, &dialog_, [this] { HelpWindow::Open(&dialog_, "trainer.html"); });
    layout_->addWidget(help);
  }

  QCheckBox* AddCheckBox(int item, bool checked, const char* name) {
    auto* box = new QCheckBox(Text(kAddDialog, item), &dialog_);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(Text(kAddDialog, item));
    box->setChecked(checked);
    layout_->addWidget(box);
    return box;
  }

  // Shows the dialog modally, the folder typed as the keys say; true on OK.
  bool Run() {
    layout_->addWidget(OkCancel(&dialog_));
    ApplyCatalogTexts(&dialog_);
    KeyboardRemappingSuspension typedAsItIs;
    return dialog_.exec() == QDialog::Accepted;
  }

  std::string Folder() const { return FolderPath(folder_->text()); }

 private:
  QDialog dialog_;
  QVBoxLayout* layout_ = nullptr;
  QLineEdit* folder_ = nullptr;
};

}  // namespace

bool TrainerExportDialogs::AskToAdd(TrainerChoice& choice) {
  FolderDialog dialog(parent_, kAddDialog, choice.folder);
  QCheckBox* keep = choice.showKeepPronunciation
                        ? dialog.AddCheckBox(101, choice.keepPronunciation, "keepPronunciation")
                        : nullptr;
  QCheckBox* confirm = dialog.AddCheckBox(102, choice.confirmEachPair, "confirmEachPair");
  if (!dialog.Run()) return false;
  choice.folder = dialog.Folder();
  if (keep) choice.keepPronunciation = keep->isChecked();
  choice.confirmEachPair = confirm->isChecked();
  return true;
}

bool TrainerExportDialogs::AskForFolder(std::string& folder) {
  FolderDialog dialog(parent_, kFolderDialog, folder);
  if (!dialog.Run()) return false;
  folder = dialog.Folder();
  return true;
}

}  // namespace vokra
