#include "app/progress_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "app/qt_text.h"

namespace vokra {
namespace {
// The scan polls once per record; the event loop runs at most this often.
constexpr int kEventsEveryMs = 100;
constexpr long kClockEveryPolls = 128;
}  // namespace

ProgressWindow::ProgressWindow(QWidget* parent, const ProgressTexts& texts) : QDialog(parent) {
  setObjectName(QStringLiteral("progressWindow"));
  setWindowTitle(Msg(texts.what));
  setWindowModality(Qt::ApplicationModal);
  auto* column = new QVBoxLayout(this);
  auto* what = new QLabel(Msg(texts.what), this);
  auto* how = new QLabel(Msg(texts.how), this);
  how->setWordWrap(true);
  bar_ = new QProgressBar(this);
  bar_->setRange(0, 100);
  bar_->setAccessibleName(Msg(texts.what));
  column->addWidget(what);
  column->addWidget(bar_);
  column->addWidget(how);
  if (texts.counts) {
    count_ = new QLabel(QStringLiteral("0"), this);
    count_->setObjectName(QStringLiteral("foundCount"));
    count_->setAccessibleName(Msg(1004));
    column->addWidget(count_);
  }
  setMinimumWidth(320);
}

void ProgressWindow::Open() {
  show();
  raise();
  activateWindow();
  Show();
}

void ProgressWindow::ShowPercent(int percent) {
  percent_ = percent;
  Show();
}

void ProgressWindow::Show() {
  bar_->setValue(percent_);
  if (count_) count_->setText(QString::number(found_));
  QApplication::processEvents();
  clock_.restart();
}

bool ProgressWindow::Poll() {
  if (++polls_ % kClockEveryPolls == 0 && clock_.elapsed() >= kEventsEveryMs) Show();
  return stopped_;
}

void ProgressWindow::Finish() {
  Show();
  hide();
}

void ProgressWindow::reject() { stopped_ = true; }

void ProgressWindow::closeEvent(QCloseEvent* event) {
  stopped_ = true;
  event->ignore();
}

}  // namespace vokra
