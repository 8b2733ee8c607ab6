#include "app/keyboard_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "app/qt_text.h"
#include "keyboard/key_stroke.h"
#include "keyboard/keyboard_operations.h"
#include "keyboard/us_keyboard.h"

namespace vokra {

namespace {

// X key codes are the set-1 scan codes plus 8.
constexpr quint32 kXKeyCodeOffset = 8;

bool IsDeadKey(int key) { return key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay; }

KeyModifiers ModifiersOf(const QKeyEvent& key) {
  const Qt::KeyboardModifiers m = key.modifiers();
  // AltGr types the system layout's own third-level characters: like Alt,
  // it leaves the key alone.
  return {(m & Qt::ShiftModifier) != 0, (m & Qt::ControlModifier) != 0,
          (m & (Qt::AltModifier | Qt::GroupSwitchModifier)) != 0};
}

}  // namespace

int EventScanCode(const QKeyEvent& key) {
  const quint32 native = key.nativeScanCode();
  if (native <= kXKeyCodeOffset || native > kXKeyCodeOffset + 0xFF) return 0;
  return static_cast<int>(native - kXKeyCodeOffset);
}

KeyboardFilter::KeyboardFilter(QObject* parent) : QObject(parent) {}

KeyboardFilter::~KeyboardFilter() = default;

// A key press reaches the window first and then the focus widget (and its
// parents when the widget leaves it): it is remapped once, at the focus
// widget.
bool KeyboardFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || event == forwarding_ || !watched->isWidgetType()) return false;
  const QWidget* focus = QApplication::focusWidget();
  if (focus && watched != focus) return false;
  return Remap(watched, static_cast<QKeyEvent*>(event));
}

bool KeyboardFilter::Remap(QObject* receiver, QKeyEvent* key) {
  KeyboardRemapper* remapper = TheKeyboardRemapper();
  if (!remapper || !remapper->HookInstalled()) return false;
  const int scanCode = EventScanCode(*key);
  const KeyModifiers modifiers = ModifiersOf(*key);
  const CodePage codePage = remapper->ActiveCodePage();

  // The typed character: the event's one character, or for a dead key of
  // the system layout the character the key has on a US keyboard.
  std::optional<uint8_t> typed;
  if (key->text().size() == 1) {
    const std::string bytes = FromQString(key->text(), codePage);
    if (!bytes.empty()) typed = static_cast<uint8_t>(bytes[0]);
  } else if (IsDeadKey(key->key())) {
    if (const uint8_t us = UsKeyboardCharacter(scanCode, modifiers.shift)) typed = us;
  }

  const KeyStrokeResult result = DeliverKeyStroke(*remapper, scanCode, typed, modifiers);
  if (result.kind == KeyStrokeResult::Kind::Unchanged) return false;
  if (result.kind == KeyStrokeResult::Kind::Dead) return true;

  const QString text = ToQString(std::string(1, static_cast<char>(result.character)), codePage);
  QKeyEvent remapped(QEvent::KeyPress, IsDeadKey(key->key()) ? Qt::Key_unknown : key->key(), key->modifiers(),
                     key->nativeScanCode(), key->nativeVirtualKey(), key->nativeModifiers(), text,
                     key->isAutoRepeat(), key->count());
  forwarding_ = &remapped;
  QApplication::sendEvent(receiver, &remapped);
  forwarding_ = nullptr;
  key->setAccepted(remapped.isAccepted());
  return true;
}

}  // namespace vokra
