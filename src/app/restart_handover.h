#pragma once
// Only one instance unless several are allowed: a second start asks the
// running one to come to the front and ends. The running instance listens
// on a per-user local socket named after "RESTART_VOKRA"; the answer is
// written to the settings key message string 21, as before.
#include <QObject>
#include <QString>
#include <functional>

class QSocketNotifier;

namespace vokra {

// The socket's path for this user.
QString RestartServerName();

// True when a running instance took over (the caller must end).
bool RestartHandOver();
// True when an instance listens for later starts.
bool RestartListenerAnswers();

// Listens for later starts; `bringToFront` runs for each.
class RestartListener : public QObject {
  Q_OBJECT
 public:
  explicit RestartListener(std::function<void()> bringToFront, QObject* parent = nullptr);
  ~RestartListener() override;
  bool listening() const { return fd_ >= 0; }

 private:
  void Answer();

  int fd_ = -1;
  QString path_;
  QSocketNotifier* notifier_ = nullptr;
  std::function<void()> bringToFront_;
};

}  // namespace vokra
