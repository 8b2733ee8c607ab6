#pragma once
// The first start: when the user's data folder holds no dictionary yet, the
// installed dictionary maker (vokra-make) builds it while this window shows
// how far it got. Cancel stops the maker; the program then opens without a
// dictionary, as it does whenever none is there.
//
// Hooking it up (the application's start-up, before the main window opens):
//     if (!vokra::app::HasDictionaryData(folder)) {
//       vokra::app::DictionaryMakerDialog dialog(texts);
//       dialog.Run(vokra::app::DictionaryMakerPath(), folder);
//     }
#include <QDialog>
#include <QProcess>
#include <QString>

#include "app_firstrun/maker_progress.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace vokra::app {

// The window's texts, from the interface language's catalog.
struct MakerDialogTexts {
  QString title;    // window caption
  QString waiting;  // "Preparing the dictionary (step %1 of %2)..."; %1/%2 optional
  QString failed;   // shown when the maker fails; its last error line follows
  QString cancel;   // the button
};

// True when `folder` holds the English-Czech set (any case of ENCZ.DBF).
bool HasDictionaryData(const QString& folder);
// vokra-make beside the running executable (an installed tree), else the
// one of the build tree this program was built in; empty when neither exists.
QString DictionaryMakerPath();

class DictionaryMakerDialog : public QDialog {
 public:
  explicit DictionaryMakerDialog(const MakerDialogTexts& texts, QWidget* parent = nullptr);
  ~DictionaryMakerDialog() override;

  // Runs `maker --out folder --progress-lines` and shows its progress until
  // it ends (modal). True when it finished with exit code 0.
  bool Run(const QString& maker, const QString& folder);

  const MakerProgress& progress() const { return progress_; }
  // The maker's last line on stderr (its reason when it failed).
  const QString& lastError() const { return lastError_; }

  // Cancel, Escape or closing the window: stops the maker.
  void reject() override;

 private:
  void ReadOutput();
  void Finished(int exitCode, QProcess::ExitStatus status);
  void ShowProgress();

  MakerDialogTexts texts_;
  QProcess process_;
  MakerProgress progress_;
  QString lastError_;
  QLabel* label_;
  QProgressBar* bar_;
  QPushButton* cancel_;
  bool succeeded_ = false;
  bool finished_ = false;
  bool canceled_ = false;
};

}  // namespace vokra::app
