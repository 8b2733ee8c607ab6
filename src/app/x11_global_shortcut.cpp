#include "app/x11_global_shortcut.h"

#include <QSocketNotifier>

// Xlib's macros come after every Qt header.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace vokra {

namespace {

constexpr unsigned kLockStates[] = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};  // Caps Lock, Num Lock

// Set when the server refuses a grab while the refusals are listened for.
bool grabRefused = false;

int NoteRefusal(Display*, XErrorEvent* error) {
  if (error->error_code == BadAccess) grabRefused = true;
  return 0;
}

unsigned long KeysymOf(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return XK_a + static_cast<unsigned long>(key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return XK_0 + static_cast<unsigned long>(key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return XK_F1 + static_cast<unsigned long>(key - Qt::Key_F1);
  static constexpr std::pair<int, unsigned long> kOthers[] = {
      {Qt::Key_Space, XK_space},     {Qt::Key_Insert, XK_Insert}, {Qt::Key_Delete, XK_Delete},
      {Qt::Key_Home, XK_Home},       {Qt::Key_End, XK_End},       {Qt::Key_PageUp, XK_Prior},
      {Qt::Key_PageDown, XK_Next},   {Qt::Key_Pause, XK_Pause},   {Qt::Key_Print, XK_Print},
      {Qt::Key_Left, XK_Left},       {Qt::Key_Right, XK_Right},   {Qt::Key_Up, XK_Up},
      {Qt::Key_Down, XK_Down},       {Qt::Key_Return, XK_Return}, {Qt::Key_Tab, XK_Tab},
      {Qt::Key_Comma, XK_comma},     {Qt::Key_Period, XK_period}, {Qt::Key_Slash, XK_slash},
      {Qt::Key_Semicolon, XK_semicolon}, {Qt::Key_Minus, XK_minus}, {Qt::Key_Equal, XK_equal},
  };
  for (const auto& [qtKey, keysym] : kOthers)
    if (qtKey == key) return keysym;
  return 0;
}

}  // namespace

std::optional<X11KeyCombination> X11KeyCombinationOf(const QKeySequence& keys) {
  if (keys.count() != 1) return std::nullopt;
  const QKeyCombination chord = keys[0];
  const unsigned long keysym = KeysymOf(chord.key());
  if (keysym == 0) return std::nullopt;
  X11KeyCombination combination{keysym, 0};
  const Qt::KeyboardModifiers modifiers = chord.keyboardModifiers();
  if (modifiers & Qt::ShiftModifier) combination.modifiers |= ShiftMask;
  if (modifiers & Qt::ControlModifier) combination.modifiers |= ControlMask;
  if (modifiers & Qt::AltModifier) combination.modifiers |= Mod1Mask;
  if (modifiers & Qt::MetaModifier) combination.modifiers |= Mod4Mask;
  return combination;
}

std::unique_ptr<X11GlobalShortcut> X11GlobalShortcut::Open(const char* displayName) {
  Display* display = XOpenDisplay(displayName);
  if (!display) return nullptr;
  return std::unique_ptr<X11GlobalShortcut>(new X11GlobalShortcut(display));
}

X11GlobalShortcut::X11GlobalShortcut(_XDisplay* display)
    : display_(display),
      notifier_(std::make_unique<QSocketNotifier>(ConnectionNumber(display), QSocketNotifier::Read)) {
  connect(notifier_.get(), &QSocketNotifier::activated, this, &X11GlobalShortcut::ReadEvents);
}

X11GlobalShortcut::~X11GlobalShortcut() {
  notifier_.reset();
  Release();
  XCloseDisplay(display_);
}

bool X11GlobalShortcut::GrabAllLockStates(bool grab) {
  const Window root = DefaultRootWindow(display_);
  XSync(display_, False);
  grabRefused = false;
  auto* previous = XSetErrorHandler(NoteRefusal);
  for (unsigned locks : kLockStates) {
    if (grab) XGrabKey(display_, static_cast<int>(keycode_), modifiers_ | locks, root, True, GrabModeAsync, GrabModeAsync);
    else XUngrabKey(display_, static_cast<int>(keycode_), modifiers_ | locks, root);
  }
  XSync(display_, False);
  XSetErrorHandler(previous);
  // Events read while waiting for the server wait in the queue.
  if (XQLength(display_) > 0) QMetaObject::invokeMethod(this, &X11GlobalShortcut::ReadEvents, Qt::QueuedConnection);
  return !grabRefused;
}

X11GlobalShortcut::Grab X11GlobalShortcut::Set(const QKeySequence& keys) {
  Release();
  const std::optional<X11KeyCombination> combination = X11KeyCombinationOf(keys);
  if (!combination) return Grab::Unusable;
  const KeyCode keycode = XKeysymToKeycode(display_, combination->keysym);
  if (keycode == 0) return Grab::Unusable;
  keycode_ = keycode;
  modifiers_ = combination->modifiers;
  if (GrabAllLockStates(true)) return Grab::Done;
  // Some lock states may have been grabbed before the refusal.
  GrabAllLockStates(false);
  keycode_ = 0;
  return Grab::Taken;
}

void X11GlobalShortcut::Release() {
  if (keycode_ == 0) return;
  GrabAllLockStates(false);
  keycode_ = 0;
}

bool X11GlobalShortcut::KeysHeld() {
  char keys[32];
  XQueryKeymap(display_, keys);
  auto down = [&keys](unsigned code) { return code < 256 && (keys[code / 8] & (1 << (code % 8))) != 0; };
  bool held = keycode_ != 0 && down(keycode_);
  if (XModifierKeymap* map = XGetModifierMapping(display_)) {
    for (int i = 0; i < 8 * map->max_keypermod && !held; ++i)
      if (i / map->max_keypermod != LockMapIndex && map->modifiermap[i] != 0) held = down(map->modifiermap[i]);
    XFreeModifiermap(map);
  }
  if (XQLength(display_) > 0) QMetaObject::invokeMethod(this, &X11GlobalShortcut::ReadEvents, Qt::QueuedConnection);
  return held;
}

void X11GlobalShortcut::ReadEvents() {
  bool pressed = false;
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type == KeyPress && keycode_ != 0 && event.xkey.keycode == keycode_) pressed = true;
  }
  if (pressed) emit Pressed();
}

}  // namespace vokra
