#pragma once
// Clipboard watching: text another program copies while the main window is
// not the active window is pasted into the input box and looked up. The
// program's own clipboard changes (a conversion, a capture) do not start
// another look-up.
#include "capture/capture_state.h"
#include "capture/input_paste.h"

namespace vokra {

class ClipboardWatch {
 public:
  ClipboardWatch(InputPaste& paste, CaptureState& state) : paste_(paste), state_(state) {}

  // The window has finished building itself; changes before are ignored.
  void SetWindowReady(bool ready) { windowReady_ = ready; }

  // The clipboard changed. Answers whether a look-up ran.
  bool OnClipboardChanged();

 private:
  InputPaste& paste_;
  CaptureState& state_;
  bool windowReady_ = false;
  bool outer_ = false;  // a watched paste is running
  bool inner_ = false;  // its second paste is running
};

}  // namespace vokra
