#include "app/progress_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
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
  Hold(false);
  showAfterMs_ = -1;
  show();
  raise();
  activateWindow();
  Show();
}

void ProgressWindow::OpenAfter(int ms) {
  showAfterMs_ = ms;
  started_.start();
  clock_.start();
  Hold(true);
}

void ProgressWindow::Hold(bool on) {
  if (on == holding_) return;
  holding_ = on;
  if (on)
    qApp->installEventFilter(this);
  else
    qApp->removeEventFilter(this);
}

bool ProgressWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) stopped_ = true;
      return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      return true;
    default:
      return QDialog::eventFilter(watched, event);
  }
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
  if (++polls_ % kClockEveryPolls == 0 && clock_.elapsed() >= kEventsEveryMs) {
    if (showAfterMs_ >= 0 && started_.elapsed() >= showAfterMs_) Open();
    else Show();
  }
  return stopped_;
}

void ProgressWindow::Finish() {
  if (showAfterMs_ >= 0) {
    // Never shown: the input that came meanwhile is taken here, as the
    // window would have taken it.
    QApplication::processEvents();
    Hold(false);
    showAfterMs_ = -1;
    return;
  }
  Show();
  hide();
}

void ProgressWindow::reject() { stopped_ = true; }

void ProgressWindow::closeEvent(QCloseEvent* event) {
  stopped_ = true;
  event->ignore();
}

}  // namespace vokra
