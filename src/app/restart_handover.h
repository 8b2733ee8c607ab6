#pragma once
// Only one instance unless several are allowed: a second start asks the
// running one to come to the front, handing it the word it was given to look
// up, and ends. The running instance listens
// on a per-user local socket named after "RESTART_VOKRA"; the answer is
// written to the settings key message string 21, as before.
#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QSocketNotifier;

namespace vokra {

// The socket's path for this user.
QString RestartServerName();

// True when a running instance took over (the caller must end). `word`
// (UTF-8, may be empty) is looked up by the running instance.
bool RestartHandOver(const std::string& word = {});
// True when an instance listens for later starts.
bool RestartListenerAnswers();

// Listens for later starts; `takeOver` runs for each, with the word it
// handed over (empty when none).
class RestartListener : public QObject {
  Q_OBJECT
 public:
  explicit RestartListener(std::function<void(const std::string&)> takeOver, QObject* parent = nullptr);
  ~RestartListener() override;
  bool listening() const { return fd_ >= 0; }

 private:
  void Answer();

  int fd_ = -1;
  QString path_;
  QSocketNotifier* notifier_ = nullptr;
  std::function<void(const std::string&)> takeOver_;
};

}  // namespace vokra
