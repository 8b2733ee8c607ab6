#include "app/main_window_capture.h"

#include <QApplication>
#include <QLineEdit>
#include <QStatusBar>

#include "app/input_box.h"
#include "app/main_window.h"
#include "app/qt_event_pump.h"
#include "app/qt_text.h"
#include "app/word_list_view.h"
#include "capture/normalise_spaces.h"
#include "capture/wait_pumping.h"
#include "dictionary/set/dict_engine.h"
#include "text/codepage.h"

namespace vokra {
namespace {

constexpr int kSelectionFallbackMessage = 495010;
constexpr int kFallbackMessageMs = 10000;

}  // namespace

MainWindowCapture::MainWindowCapture(MainWindow& window, CDictEngine& engine)
    : window_(window),
      engine_(engine),
      desktop_(&window),
      paste_(clipboard_, *this),
      watch_(paste_, state_),
      capture_(paste_, desktop_, state_, [this](unsigned ms) { Wait(ms); }),
      copy_(clipboard_),
      inputMenu_(window.input(), clipboard_,
                 {[this] { PasteIntoBox(); }, [this](bool cut) { CopyFromBox(cut); }}),
      globalShortcut_(&window, [this] { CaptureFromActiveWindow(); }, [this](unsigned ms) { Wait(ms); }) {
  InputBox* input = window_.input();
  connect(input, &InputBox::PasteRequested, this, [this] { PasteIntoBox(); });
  input->SetCopy([this](bool cut) { return CopyInputSelection(cut); });
}

MainWindowCapture::~MainWindowCapture() = default;

void MainWindowCapture::AddCommands(CommandTable& commands) {
  auto open = [this] { return engine_.IsOpen(); };
  QLineEdit* input = window_.input();
  commands.Add({.id = CommandId::Cut, .picture = CommandPicture::Cut, .group = MenuGroup::EditClipboard,
                .run = [this, input] {
                  CopyFromBox(true);
                  input->setFocus();
                }});
  commands.Add({.id = CommandId::Copy,
                .picture = CommandPicture::Copy,
                .shortcut = QKeySequence::Copy,
                .group = MenuGroup::EditClipboard,
                .run = [this, input] {
                  CopyFromBox(false);
                  input->setFocus();
                }});
  commands.Add({.id = CommandId::Paste, .group = MenuGroup::EditClipboard, .run = [this] { PasteCommand(); }});
  for (const auto& [id, czech] :
       {std::pair{CommandId::CopyEntryCzechSide, true}, std::pair{CommandId::CopyEntryForeignSide, false}}) {
    commands.Add({.id = id,
                  .group = MenuGroup::EditListCopy,
                  .run = [this, czech = czech] { CopyListItem(czech); },
                  .enabled = open});
  }
  commands.Add({.id = CommandId::CaptureWord,
                .group = MenuGroup::EditListCopy,
                .run = [this] { CaptureSelection(); },
                .enabled = open});
  MainOptions& options = window_.options();
  commands.Add({.id = CommandId::WatchClipboard,
                .group = MenuGroup::OptionsClipboard,
                .run = [this, &options] {
                  options.Toggle(MainOption::WatchClipboard);
                  // Any change of watching also makes the clipboard paste at start.
                  options.Set(MainOption::PasteClipboardAtStart, true);
                  SetClipboardWatch(options.On(MainOption::WatchClipboard));
                },
                .checked = [&options] { return options.On(MainOption::WatchClipboard); }});
  for (const auto& [id, option] : {std::pair{CommandId::PasteClipboardAtStart, MainOption::PasteClipboardAtStart},
                                   std::pair{CommandId::ConvertHtmlOnPaste, MainOption::ConvertHtmlOnPaste}}) {
    commands.Add({.id = id,
                  .group = MenuGroup::OptionsClipboard,
                  .run = [&options, option = option] { options.Toggle(option); },
                  .checked = [&options, option = option] { return options.On(option); }});
  }
  globalShortcut_.AddCommands(commands);
}

void MainWindowCapture::Started() {
  const MainOptions& options = window_.options();
  SetClipboardWatch(options.On(MainOption::WatchClipboard));
  if (options.On(MainOption::PasteClipboardAtStart)) {
    if (state_.startClipboardConsumed) {
      state_.startClipboardConsumed = false;
    } else {
      SetInputText(NormaliseSpaces(paste_.PlainText()));
    }
  }
  watch_.SetWindowReady(true);
  globalShortcut_.Started();
}

void MainWindowCapture::Closing() {
  watch_.SetWindowReady(false);
  SetClipboardWatch(false);
  globalShortcut_.Closing();
}

void MainWindowCapture::SetClipboardWatch(bool on) {
  if (on == Watching()) return;
  if (on)
    watching_ = connect(&clipboard_, &QtClipboard::ChangedElsewhere, this, [this] { watch_.OnClipboardChanged(); });
  else
    disconnect(watching_), watching_ = {};
}

void MainWindowCapture::CaptureSelection() {
  ExplainSelectionFallback();
  capture_.CaptureSelection();
}

// Where no keys reach other programs (Wayland, no window manager) the
// capture takes the primary selection; the status bar says so.
void MainWindowCapture::ExplainSelectionFallback() {
  if (desktop_.CanSynthesiseKeys()) return;
  window_.statusBar()->showMessage(Msg(kSelectionFallbackMessage), kFallbackMessageMs);
}

void MainWindowCapture::CaptureFromActiveWindow() {
  if (!engine_.IsOpen()) return;
  ExplainSelectionFallback();
  // Pressed in the program's own window: as the capture command.
  if (IsActive()) capture_.CaptureSelection();
  else capture_.CaptureFromActiveWindow();
}

void MainWindowCapture::Wait(unsigned milliseconds) {
  QtEventPump pump(&window_.commands());
  WaitPumping(&pump, milliseconds);
}

void MainWindowCapture::PasteCommand() {
  QLineEdit* input = window_.input();
  input->clear();
  PasteIntoBox();
  input->setFocus();
}

void MainWindowCapture::PasteIntoBox() {
  paste_.PasteIntoInput();
  window_.input()->TextReplacedAsTyped();
}

void MainWindowCapture::CopyFromBox(bool cut) {
  if (CopyInputSelection(cut)) return;
  if (cut) window_.input()->cut();
  else window_.input()->copy();
}

void MainWindowCapture::CopyListItem(bool czech) {
  const int row = window_.list()->SelectedRow();
  if (row < 0 || row >= window_.model().rowCount()) return;
  // Which column holds the Czech side depends on the direction.
  const int direction = window_.Direction();
  const bool czechHeadwords = direction == 1;
  const int column = czech == czechHeadwords ? WordListModel::Headword : WordListModel::Translation;
  const int language = engine_.LanguageNumber();
  const std::string text =
      ToUtf8(ListItemForClipboard(window_.model().Text(row, column)), CodePageOfSide(language, !czech));
  if (czech) {
    copy_.CopyHomeText(text);
  } else if (UsesRichCopy(language)) {
    const QFont font = window_.ColumnFonts()[column];
    copy_.CopyRichText(text, language, {font.family().toStdString(), font.pointSize()});
  } else {
    copy_.CopyForeignText(text, direction);
  }
}

bool MainWindowCapture::CopyInputSelection(bool cut) {
  QLineEdit* input = window_.input();
  const int language = engine_.LanguageNumber();
  if (window_.Direction() != 0 || !UsesRichCopy(language)) return false;
  const std::string text = input->selectedText().toStdString();
  const QFont font = window_.ColumnFonts()[WordListModel::Headword];
  copy_.CopyRichText(text, language, {font.family().toStdString(), font.pointSize()});
  if (cut && input->hasSelectedText()) input->del();
  return true;
}

// ---- The window as the capture sees it ------------------------------------

CaptureOptions MainWindowCapture::Options() const {
  const MainOptions& options = window_.options();
  return {options.On(MainOption::ConvertHtmlOnPaste), options.On(MainOption::AlwaysOnTop),
          options.On(MainOption::PasteClipboardAtStart)};
}

std::string MainWindowCapture::InputText() const { return window_.input()->text().toStdString(); }

void MainWindowCapture::SetInputText(const std::string& utf8) {
  window_.input()->setText(QString::fromStdString(utf8));
}

void MainWindowCapture::InsertIntoInput(const std::string& utf8) {
  window_.input()->insert(QString::fromStdString(utf8));
}

void MainWindowCapture::FocusInput() { window_.input()->setFocus(); }

void MainWindowCapture::LookupInput(bool firstPass) {
  window_.LookupInput(firstPass);
  if (selectOnRefresh_) window_.input()->selectAll();
  selectOnRefresh_ = false;
}

bool MainWindowCapture::IsActive() const { return window_.isActiveWindow(); }

bool MainWindowCapture::IsMinimised() const { return window_.isMinimized(); }

void MainWindowCapture::Restore() {
  if (window_.isMinimized()) window_.BringToFront();
}

void MainWindowCapture::BringToFront() {
  window_.BringToFront();
  desktop_.ActivateOwnWindow();
}

void MainWindowCapture::ShowBusy(bool on) {
  if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

}  // namespace vokra
