#pragma once
// The small window a list search shows while it scans the whole set: what
// is happening (message strings 1001, 1002), how far the scan is and how
// many pairs it found. It is the scan's pump: now and then it lets the
// event loop run (the rest of the program takes no input meanwhile) and
// reports whether the user pressed Escape or closed it. Other long work
// shows it with texts of its own.
#include <QDialog>
#include <QElapsedTimer>

#include "platform/pump.h"

class QLabel;
class QProgressBar;

namespace vokra {

// What the window says: its title and first line, the line under the bar,
// and whether a count of what was found follows.
struct ProgressTexts {
  int what = 1001;
  int how = 1002;
  bool counts = true;
};

class ProgressWindow : public QDialog, public Pump {
  Q_OBJECT
 public:
  explicit ProgressWindow(QWidget* parent = nullptr, const ProgressTexts& texts = {});

  // Shows the window and lets it paint.
  void Open();
  // Starts the work without the window: it appears only when the work is
  // still running after `ms` milliseconds. Until then the program takes no
  // input either (polls swallow it), and Escape stops the work as the
  // window's would.
  void OpenAfter(int ms);
  void SetPercent(int percent) { percent_ = percent; }
  // Shows percent at once, for work that tells its progress only now and then.
  void ShowPercent(int percent);
  void SetFound(long found) { found_ = found; }
  bool Poll() override;
  bool Stopped() const { return stopped_; }
  // Takes the events still waiting (an Escape pressed as the scan ended
  // stays here instead of closing the next window), then hides.
  void Finish();

 protected:
  void reject() override;  // Escape
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show();
  void Hold(bool on);

  QLabel* count_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QElapsedTimer clock_;
  long polls_ = 0;
  int percent_ = 0;
  long found_ = 0;
  bool stopped_ = false;
  int showAfterMs_ = -1;  // while hidden: when to appear (-1: shown or never)
  QElapsedTimer started_;
  bool holding_ = false;  // input of the whole program filtered out
};

}  // namespace vokra
