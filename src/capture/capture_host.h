#pragma once
// The main window as the paste, the clipboard watch and the word capture
// see it: its input box, its look-up and how it comes to the front.
#include <string>

namespace vokra {

// The window's options that the clipboard and the capture read.
struct CaptureOptions {
  bool convertHtmlOnPaste = false;
  bool alwaysOnTop = false;
  bool pasteClipboardAtStart = false;
};

class CaptureHost {
 public:
  virtual ~CaptureHost() = default;
  virtual CaptureOptions Options() const = 0;

  // The input box text, UTF-8.
  virtual std::string InputText() const = 0;
  virtual void SetInputText(const std::string& utf8) = 0;
  // The input box's own paste of a text: it replaces the selection, as the
  // box does with whatever the clipboard holds.
  virtual void InsertIntoInput(const std::string& utf8) = 0;
  virtual void FocusInput() = 0;
  // The input box text is selected when the list is next refreshed.
  virtual void SelectInputOnNextRefresh() = 0;

  // Looks up the input box text (the first pass may try the other direction).
  virtual void LookupInput(bool firstPass) = 0;

  // Whether the main window is the active window.
  virtual bool IsActive() const = 0;
  virtual bool IsMinimised() const = 0;
  // Restores the window from minimised.
  virtual void Restore() = 0;
  // Raises the window above the others and activates it.
  virtual void BringToFront() = 0;
  // Shows or hides the wait cursor during a long conversion.
  virtual void ShowBusy(bool on) = 0;
};

}  // namespace vokra
