#pragma once
// Only one instance unless several are allowed: a second start asks the
// running one to come to the front and ends. The running instance listens
// on a per-user local socket named after "RESTART_VOKRA"; the answer is
// written to the settings key message string 21, as before.
#include <QObject>
#include <functional>

class QLocalServer;

namespace vokra {

// The socket name of this user.
QString RestartServerName();

// True when a running instance took over (the caller must end).
bool RestartHandOver();

// Listens for later starts; `bringToFront` runs for each.
class RestartListener : public QObject {
  Q_OBJECT
 public:
  explicit RestartListener(std::function<void()> bringToFront, QObject* parent = nullptr);
  bool listening() const;

 private:
  QLocalServer* server_;
  std::function<void()> bringToFront_;
};

}  // namespace vokra
