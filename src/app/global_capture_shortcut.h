#pragma once
// The global capture shortcut (X11, off by default): a key combination
// that captures the word selected in whichever program is active, without
// switching to the dictionary first. Its dialog (command 450110 in the
// Options menu) switches it on and off and sets the combination; both are
// kept in the settings file, section "Capture", and the combination is
// grabbed again at the next start. A combination another program holds is
// refused with a message and the shortcut stays off.
#include <QKeySequence>
#include <QObject>
#include <functional>
#include <memory>

class QWidget;

namespace vokra {

class CommandTable;
class X11GlobalShortcut;

class GlobalCaptureShortcut : public QObject {
 public:
  // The combination offered the first time.
  static constexpr char kDefaultKeys[] = "Ctrl+Alt+W";

  // `capture` runs the capture from the active window; `wait` is the timed
  // wait that keeps the window's events flowing.
  GlobalCaptureShortcut(QWidget* window, std::function<void()> capture, std::function<void(unsigned)> wait);
  ~GlobalCaptureShortcut() override;

  void AddCommands(CommandTable& commands);
  // The window is shown: the stored combination is grabbed when it is on.
  void Started();
  // The window closes: the combination is released.
  void Closing();

  // Switches the shortcut on with `keys` or off, and stores the setting.
  // False (after a message) when the combination cannot be grabbed; the
  // shortcut is off then.
  bool Apply(bool on, const QKeySequence& keys);
  bool Active() const;

 private:
  void RunDialog();
  void OnPressed();

  QWidget* window_;
  std::function<void()> capture_;
  std::function<void(unsigned)> wait_;
  std::unique_ptr<X11GlobalShortcut> shortcut_;  // null: not on X11
};

}  // namespace vokra
