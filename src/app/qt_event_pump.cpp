#include "app/qt_event_pump.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "app/command_table.h"

namespace vokra {

namespace {

// The longest a poll waits for an event to arrive.
constexpr int kPollWaitMs = 10;

}  // namespace

QtEventPump::QtEventPump(CommandTable* commands) : commands_(commands) {
  if (commands_) {
    wasSuspended_ = commands_->Suspended();
    commands_->SetSuspended(true);
  }
  QCoreApplication::instance()->installEventFilter(this);
  // Wakes a poll that waits for events when none come.
  wake_.setInterval(kPollWaitMs);
  wake_.start();
}

QtEventPump::~QtEventPump() {
  QCoreApplication::instance()->removeEventFilter(this);
  if (commands_) commands_->SetSuspended(wasSuspended_);
}

bool QtEventPump::Poll() {
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  const bool escape = escape_;
  escape_ = false;
  return escape;
}

bool QtEventPump::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    escape_ = true;
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vokra
