#pragma once
// What the word capture and the clipboard watch share.
#include <string>

namespace vokra {

struct CaptureState {
  // From the capture command until the capture is finished; clipboard
  // changes meanwhile are the capture's own and are not looked up.
  bool captureInProgress = false;
  // The input box text after the last capture or watched paste; emptied
  // when that text was not looked up.
  std::string lastCaptured;
  // Set by a capture when the clipboard is pasted at start: the next start
  // of the window does not paste it again.
  bool startClipboardConsumed = false;
};

}  // namespace vokra
