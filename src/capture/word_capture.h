#pragma once
// The capture command: the word or phrase selected in another program is
// brought into the input box and looked up. Where keys can be synthesised,
// the program switches to the window that was active before its own, makes
// it copy its selection (Ctrl+Insert, then Ctrl+C), comes back, pastes and
// looks the text up, empties the clipboard and gives the other window the
// focus again. Elsewhere the primary selection is taken instead.
#include <functional>
#include <string>

#include "capture/capture_state.h"
#include "capture/input_paste.h"
#include "platform/capture_desktop.h"

namespace vokra {

class WordCapture {
 public:
  // `wait` is the timed wait between the steps (WaitPumping in the program).
  using Wait = std::function<void(unsigned milliseconds)>;
  WordCapture(InputPaste& paste, CaptureDesktop& desktop, CaptureState& state, Wait wait)
      : paste_(paste), desktop_(desktop), state_(state), wait_(std::move(wait)) {}

  // The capture command. Answers whether a text was looked up.
  bool CaptureSelection();
  // The same from the window that is active now (the program's own is
  // not): its selection is copied there without switching to it first.
  bool CaptureFromActiveWindow();

 private:
  // `switchFirst`: the window to copy from is the one active before the
  // program's own.
  bool CaptureWithKeys(bool switchFirst);
  bool CaptureFromSelection();
  // Pastes with `paste` and looks the text up when it is accepted (1 to 240
  // characters): first pass, window restored, then a second look-up.
  bool LookUpPasted(const std::function<std::string()>& paste);
  void Copy(SynthesisedKey key);
  void FinishCapture();

  InputPaste& paste_;
  CaptureDesktop& desktop_;
  CaptureState& state_;
  Wait wait_;
};

}  // namespace vokra
