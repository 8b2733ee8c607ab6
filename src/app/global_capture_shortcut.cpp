#include "app/global_capture_shortcut.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QGuiApplication>
#include <QMessageBox>
#include <QVBoxLayout>

#include "app/app_dialogs.h"
#include "app/command_table.h"
#include "app/qt_text.h"
#include "app/x11_display.h"
#include "app/x11_global_shortcut.h"
#include "platform/profile.h"

namespace vokra {

namespace {

constexpr char kSection[] = "Capture";
constexpr char kOnKey[] = "GlobalShortcut";
constexpr char kKeysKey[] = "GlobalKeys";

// Message strings.
constexpr int kDialogTitle = 450111;
constexpr int kSwitchText = 450112;
constexpr int kKeysLabel = 450113;
constexpr int kTakenMessage = 450114;
constexpr int kUnusableMessage = 450115;
constexpr int kNotOnX11Message = 450116;
constexpr int kDesktopProvidesItMessage = 495011;  // under Wayland

// How long the capture waits for the user to let go of the combination,
// in steps of kKeyPollMs: copy keys synthesised while Alt is held would
// reach the other program as Ctrl+Alt+C.
constexpr unsigned kKeyPollMs = 20;
constexpr int kKeyPolls = 100;

QKeySequence StoredKeys() {
  const std::string stored = Profile().GetProfileString(kSection, kKeysKey, GlobalCaptureShortcut::kDefaultKeys);
  QKeySequence keys = QKeySequence::fromString(QString::fromStdString(stored), QKeySequence::PortableText);
  return keys.isEmpty() ? QKeySequence(QString::fromLatin1(GlobalCaptureShortcut::kDefaultKeys)) : keys;
}

}  // namespace

GlobalCaptureShortcut::GlobalCaptureShortcut(QWidget* window, std::function<void()> capture,
                                             std::function<void(unsigned)> wait)
    : window_(window), capture_(std::move(capture)), wait_(std::move(wait)) {
  if (const std::string display = ApplicationX11DisplayName(); !display.empty()) {
    shortcut_ = X11GlobalShortcut::Open(display.c_str());
    if (shortcut_) connect(shortcut_.get(), &X11GlobalShortcut::Pressed, this, &GlobalCaptureShortcut::OnPressed);
  }
}

GlobalCaptureShortcut::~GlobalCaptureShortcut() = default;

void GlobalCaptureShortcut::AddCommands(CommandTable& commands) {
  commands.Add({.id = CommandId::GlobalCaptureShortcut,
                .group = MenuGroup::OptionsClipboard,
                .run = [this] { RunDialog(); }});
}

void GlobalCaptureShortcut::Started() {
  if (shortcut_ && Profile().GetProfileInt(kSection, kOnKey, 0) != 0) Apply(true, StoredKeys());
}

void GlobalCaptureShortcut::Closing() {
  if (shortcut_) shortcut_->Release();
}

bool GlobalCaptureShortcut::Active() const { return shortcut_ && shortcut_->Grabbed(); }

bool GlobalCaptureShortcut::Apply(bool on, const QKeySequence& keys) {
  Profile().WriteProfileString(kSection, kKeysKey, keys.toString(QKeySequence::PortableText).toStdString());
  int problem = 0;
  if (!on) {
    if (shortcut_) shortcut_->Release();
  } else if (!shortcut_) {
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    problem = wayland ? kDesktopProvidesItMessage : kNotOnX11Message;
  } else {
    switch (shortcut_->Set(keys)) {
      case X11GlobalShortcut::Grab::Done: break;
      case X11GlobalShortcut::Grab::Taken: problem = kTakenMessage; break;
      case X11GlobalShortcut::Grab::Unusable: problem = kUnusableMessage; break;
    }
  }
  Profile().WriteProfileInt(kSection, kOnKey, on && problem == 0 ? 1 : 0);
  if (problem != 0) {
    QString text = Msg(problem);
    if (text.contains(QLatin1String("%1"))) text = text.arg(keys.toString(QKeySequence::NativeText));
    QMessageBox::warning(window_, Msg(kDialogTitle), text);
  }
  return problem == 0;
}

void GlobalCaptureShortcut::RunDialog() {
  QDialog dialog(window_);
  dialog.setWindowTitle(Msg(kDialogTitle));
  auto* layout = new QVBoxLayout(&dialog);
  auto* on = new QCheckBox(Msg(kSwitchText), &dialog);
  on->setChecked(Active());
  auto* keys = new QKeySequenceEdit(StoredKeys(), &dialog);
  keys->setAccessibleName(Msg(kKeysLabel));
  auto* form = new QFormLayout;
  form->addRow(Msg(kKeysLabel), keys);
  layout->addWidget(on);
  layout->addLayout(form);
  layout->addWidget(OkCancel(&dialog));
  // While the dialog is open the combination is typed here, not grabbed.
  if (shortcut_) shortcut_->Release();
  const bool accepted = dialog.exec() == QDialog::Accepted;
  const bool wasOn = Profile().GetProfileInt(kSection, kOnKey, 0) != 0;
  if (accepted) Apply(on->isChecked(), keys->keySequence().isEmpty() ? StoredKeys() : keys->keySequence());
  else if (wasOn) Apply(true, StoredKeys());
}

void GlobalCaptureShortcut::OnPressed() {
  for (int i = 0; i < kKeyPolls && shortcut_->KeysHeld(); ++i) wait_(kKeyPollMs);
  capture_();
}

}  // namespace vokra
