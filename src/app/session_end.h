#pragma once
// The ways a desktop session ends a program without closing its window:
// SIGTERM (a logout, `kill`), SIGINT (Ctrl+C in a terminal), SIGHUP (the
// terminal went away) and the session manager's request to save. A signal
// runs `end` from the event loop (the handler only writes to a pipe); the
// session manager's request runs `save`.
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace vokra {

class SessionEnd : public QObject {
  Q_OBJECT
 public:
  SessionEnd(std::function<void()> end, std::function<void()> save, QObject* parent = nullptr);
  // Gives the signals their default action back.
  ~SessionEnd() override;

  bool catching() const { return notifier_ != nullptr; }

 private:
  void OnSignal();

  std::function<void()> end_;
  std::function<void()> save_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vokra
