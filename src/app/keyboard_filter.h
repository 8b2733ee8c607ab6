#pragma once
// The application-wide key filter: every key press that reaches a widget
// passes the keyboard remapper once, as the key's scan code and the
// character it typed. A remapped key reaches the widget with the remapped
// character instead; an accent key reaches it not at all.
#include <QObject>

class QKeyEvent;

namespace vokra {

class KeyboardFilter : public QObject {
 public:
  explicit KeyboardFilter(QObject* parent = nullptr);
  ~KeyboardFilter() override;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Remap(QObject* receiver, QKeyEvent* key);

  const QKeyEvent* forwarding_ = nullptr;  // the remapped copy being delivered
};

// The set-1 scan code of a key event (the X key code less 8); 0 when the
// event carries none or one outside 1 to 255.
int EventScanCode(const QKeyEvent& key);

}  // namespace vokra
