#pragma once
// A key combination that reaches the program from whichever window is
// active: the combination is grabbed on the X display's root window over a
// connection of its own (so that it is told apart from the program's own
// keys), with and without Caps Lock and Num Lock. Another program that has
// grabbed the same combination keeps it: the grab is refused.
#include <QKeySequence>
#include <QObject>
#include <memory>
#include <optional>

class QSocketNotifier;
struct _XDisplay;

namespace vokra {

// A key combination in X terms.
struct X11KeyCombination {
  unsigned long keysym = 0;
  unsigned modifiers = 0;  // X modifier mask (ControlMask, Mod1Mask, ...)
};

// The combination of a one-chord key sequence; nothing when it has no key
// X can grab (no key, several chords, a key of no known symbol).
std::optional<X11KeyCombination> X11KeyCombinationOf(const QKeySequence& keys);

class X11GlobalShortcut : public QObject {
  Q_OBJECT
 public:
  enum class Grab { Done, Taken, Unusable };

  // A shortcut on the named display; nothing when it cannot be reached.
  static std::unique_ptr<X11GlobalShortcut> Open(const char* displayName);
  ~X11GlobalShortcut() override;

  // Grabs the combination (releasing any grabbed before). Taken: another
  // program holds it; Unusable: no key of this keyboard makes it.
  Grab Set(const QKeySequence& keys);
  // Releases the grabbed combination.
  void Release();
  bool Grabbed() const { return keycode_ != 0; }
  // Whether the grabbed key or any modifier key is still held down.
  bool KeysHeld();

 signals:
  void Pressed();

 private:
  X11GlobalShortcut(_XDisplay* display);
  void ReadEvents();
  // Grabs or ungrabs the key with every lock-key state.
  bool GrabAllLockStates(bool grab);

  _XDisplay* display_;
  std::unique_ptr<QSocketNotifier> notifier_;
  unsigned keycode_ = 0;
  unsigned modifiers_ = 0;
};

}  // namespace vokra
