#include "app/main_window_keyboard.h"

#include <QGuiApplication>
#include <QLineEdit>

#include "app/input_box.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "dictionary/set/dict_engine.h"
#include "keyboard/keyboard_operations.h"
#include "keyboard/ui/keyboard_settings_dialog.h"
#include "platform/messages.h"
#include "platform/profile.h"

namespace vokra {

namespace {

constexpr int kHomeLanguageCode = 29;

// The home language's number: the place of its code among the language codes.
int HomeLanguageNumber() {
  return LanguageNumberOfCode(MessageString(kHomeLanguageCode));
}

}  // namespace

MainWindowKeyboard::MainWindowKeyboard(MainWindow& window, CDictEngine& engine)
    : window_(window), engine_(engine) {
  connect(window_.input(), &InputBox::FocusEntered, this, [this] { SetKeyboardSide(InputSide()); });
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          [](Qt::ApplicationState state) { EnableKeyboardRemapping(state == Qt::ApplicationActive); });
}

MainWindowKeyboard::~MainWindowKeyboard() = default;

void MainWindowKeyboard::AddCommands(CommandTable& commands) {
  commands.Add({.id = CommandId::KeyboardSettings,
                .group = MenuGroup::OptionsExport,
                .run = [this] { OpenSettings(); },
                .enabled = [] { return TheKeyboardRemapper() != nullptr; }});
}

void MainWindowKeyboard::OpenSettings() {
  KeyboardRemapper* remapper = TheKeyboardRemapper();
  if (!remapper) return;
  RunKeyboardSettingsDialog(&window_, *remapper, Profile());
  Follow();
}

int MainWindowKeyboard::InputSide() const {
  // Czech headwords (direction 1) are typed on the primary side.
  return engine_.IsOpen() && engine_.Direction() == 1 ? kPrimarySide : kSecondarySide;
}

void MainWindowKeyboard::Follow() {
  const int home = HomeLanguageNumber();
  if (SideLanguage(true) != home) SetSideLanguage(true, home);
  if (engine_.IsOpen() && SideLanguage(false) != engine_.LanguageNumber())
    SetSideLanguage(false, engine_.LanguageNumber());
  SetKeyboardSide(InputSide());
}

QString MainWindowKeyboard::StateText() const {
  const KeyboardRemapper* remapper = TheKeyboardRemapper();
  const KeyboardSettings settings = remapper ? remapper->settings() : KeyboardSettings::Load(Profile());
  const int message = KeyboardStateMessage(settings);
  return message ? Msg(message) : QString();
}

}  // namespace vokra
