#include "app_firstrun/dictionary_maker_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/folders.h"

namespace vokra::app {

bool HasDictionaryData(const QString& folder) {
  return FindFileNoCase(std::filesystem::path(folder.toStdString()) / "ENCZ.DBF").has_value();
}

QString DictionaryMakerPath() {
  const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/vokra-make");
  if (QFileInfo(beside).isExecutable()) return beside;
#ifdef VOKRA_BUILD_MAKER
  if (QFileInfo(QStringLiteral(VOKRA_BUILD_MAKER)).isExecutable()) return QStringLiteral(VOKRA_BUILD_MAKER);
#endif
  return {};
}

DictionaryMakerDialog::DictionaryMakerDialog(const MakerDialogTexts& texts, QWidget* parent)
    : QDialog(parent), texts_(texts) {
  setWindowTitle(texts.title);
  setAccessibleName(texts.title);
  label_ = new QLabel(this);
  bar_ = new QProgressBar(this);
  bar_->setRange(0, 1000);
  bar_->setTextVisible(false);
  bar_->setAccessibleName(texts.title);
  auto* buttons = new QDialogButtonBox(this);
  cancel_ = buttons->addButton(texts.cancel, QDialogButtonBox::RejectRole);
  cancel_->setAccessibleName(texts.cancel);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label_);
  layout->addWidget(bar_);
  layout->addWidget(buttons);
  setMinimumWidth(420);

  process_.setProcessChannelMode(QProcess::SeparateChannels);
  connect(&process_, &QProcess::readyReadStandardOutput, this, [this] { ReadOutput(); });
  connect(&process_, &QProcess::readyReadStandardError, this, [this] {
    for (const QByteArray& line : process_.readAllStandardError().split('\n'))
      if (!line.trimmed().isEmpty()) lastError_ = QString::fromUtf8(line.trimmed());
  });
  connect(&process_, &QProcess::finished, this,
          [this](int code, QProcess::ExitStatus status) { Finished(code, status); });
  connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) Finished(-1, QProcess::CrashExit);
  });
  ShowProgress();
}

DictionaryMakerDialog::~DictionaryMakerDialog() {
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished(3000);
  }
}

bool DictionaryMakerDialog::Run(const QString& maker, const QString& folder) {
  succeeded_ = finished_ = canceled_ = false;
  progress_ = {};
  lastError_.clear();
  ShowProgress();
  if (maker.isEmpty()) {
    Finished(-1, QProcess::CrashExit);
    return false;
  }
  process_.start(maker, {QStringLiteral("--out"), folder, QStringLiteral("--progress-lines")});
  if (!finished_) exec();
  return succeeded_;
}

void DictionaryMakerDialog::ReadOutput() {
  while (process_.canReadLine()) {
    if (ReadMakerLine(QString::fromUtf8(process_.readLine()), &progress_)) ShowProgress();
  }
}

void DictionaryMakerDialog::ShowProgress() {
  QString text = texts_.waiting;
  if (text.contains(QLatin1String("%2")))
    text = text.arg(std::max(progress_.step, 1)).arg(std::max(progress_.steps, 1));
  label_->setText(text);
  bar_->setValue(progress_.PerMille());
}

void DictionaryMakerDialog::Finished(int exitCode, QProcess::ExitStatus status) {
  if (finished_) return;
  finished_ = true;
  ReadOutput();
  succeeded_ = status == QProcess::NormalExit && exitCode == 0;
  if (succeeded_) {
    bar_->setValue(1000);
    accept();
    return;
  }
  if (!canceled_ && !texts_.failed.isEmpty()) {
    QString message = texts_.failed;
    if (!lastError_.isEmpty()) message += QStringLiteral("\n\n") + lastError_;
    QMessageBox::warning(this, texts_.title, message);
  }
  QDialog::reject();
}

void DictionaryMakerDialog::reject() {
  // Cancel, Escape or closing the window: stop the maker; Finished() closes
  // the window once it has ended.
  if (process_.state() != QProcess::NotRunning) {
    canceled_ = true;
    process_.kill();
    return;
  }
  QDialog::reject();
}

}  // namespace vokra::app
