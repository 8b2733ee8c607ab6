#pragma once
// The Pump of the desktop program: each poll lets Qt handle what has
// arrived (waiting a few milliseconds for it), with the command table's
// commands dropped while the pump exists, and reports whether Escape was
// pressed. Create one for the duration of a wait or a long scan.
#include <QObject>
#include <QTimer>

#include "platform/pump.h"

namespace vokra {

class CommandTable;

class QtEventPump : public QObject, public Pump {
 public:
  // `commands` (may be null) is suspended while the pump exists.
  explicit QtEventPump(CommandTable* commands);
  ~QtEventPump() override;

  bool Poll() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CommandTable* commands_;
  bool wasSuspended_ = false;
  bool escape_ = false;
  QTimer wake_;
};

}  // namespace vokra
