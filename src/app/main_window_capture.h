#pragma once
// The main window's clipboard and capture: the paste into the input box
// (with the HTML conversion), clipboard watching, the copy commands of the
// list and the input box, the capture command with its global shortcut,
// and the clipboard pasted at start.
#include <QObject>

#include "app/global_capture_shortcut.h"
#include "app/input_context_menu.h"
#include "app/qt_clipboard.h"
#include "app/x11_capture_desktop.h"
#include "capture/capture_host.h"
#include "capture/capture_state.h"
#include "capture/clipboard_copy.h"
#include "capture/clipboard_watch.h"
#include "capture/input_paste.h"
#include "capture/word_capture.h"

namespace vokra {

class CDictEngine;
class CommandTable;
class MainWindow;

class MainWindowCapture : public QObject, public CaptureHost {
 public:
  MainWindowCapture(MainWindow& window, CDictEngine& engine);
  ~MainWindowCapture() override;

  // Registers the clipboard and capture commands (copy, cut and paste of
  // the input box among them); call once the input box exists.
  void AddCommands(CommandTable& commands);
  // The window is built and shown: watching starts when it is on, and the
  // clipboard is pasted when that option is on.
  void Started();
  // The window closes: watching ends.
  void Closing();

  // The capture command (129).
  void CaptureSelection();
  // The global shortcut's capture: from the window active now.
  void CaptureFromActiveWindow();
  const GlobalCaptureShortcut& globalShortcut() const { return globalShortcut_; }
  // Whether the window is watching the clipboard now.
  bool Watching() const { return static_cast<bool>(watching_); }
  const CaptureState& state() const { return state_; }

  // CaptureHost.
  CaptureOptions Options() const override;
  std::string InputText() const override;
  void SetInputText(const std::string& utf8) override;
  void InsertIntoInput(const std::string& utf8) override;
  void FocusInput() override;
  void SelectInputOnNextRefresh() override { selectOnRefresh_ = true; }
  void LookupInput(bool firstPass) override;
  bool IsActive() const override;
  bool IsMinimised() const override;
  void Restore() override;
  void BringToFront() override;
  void ShowBusy(bool on) override;

 private:
  void SetClipboardWatch(bool on);
  // The timed wait between the capture's steps (events flow, commands wait).
  void Wait(unsigned milliseconds);
  void ExplainSelectionFallback();
  void PasteCommand();
  // The input box's own paste (its keys, its context menu): the clipboard
  // replaces the selection, converted when that option is on.
  void PasteIntoBox();
  // The input box's copy and cut: the window's own where the script needs
  // it, else the box's.
  void CopyFromBox(bool cut);
  void CopyListItem(bool czechSide);
  // The input box's copy and cut; false when the box does it its own way.
  bool CopyInputSelection(bool cut);

  MainWindow& window_;
  CDictEngine& engine_;
  QtClipboard clipboard_;
  X11CaptureDesktop desktop_;
  CaptureState state_;
  InputPaste paste_;
  ClipboardWatch watch_;
  WordCapture capture_;
  ClipboardCopy copy_;
  InputContextMenu inputMenu_;
  GlobalCaptureShortcut globalShortcut_;
  QMetaObject::Connection watching_;
  bool selectOnRefresh_ = false;
};

}  // namespace vokra
