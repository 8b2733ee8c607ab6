#include "capture/clipboard_watch.h"

#include "capture/normalise_spaces.h"

namespace vokra {

bool ClipboardWatch::OnClipboardChanged() {
  CaptureHost& host = paste_.host();
  if (outer_ || state_.captureInProgress || !windowReady_) return false;
  // Copying inside the dictionary itself is not looked up.
  if (host.IsActive()) return false;

  outer_ = true;
  // The box is emptied first, so that the paste never lands inside an
  // earlier word.
  host.SetInputText({});
  const std::string pasted = paste_.PasteIntoInput();
  state_.lastCaptured = host.InputText();
  const bool accepted = IsAcceptedCapture(pasted);
  const CaptureOptions options = host.Options();
  if (accepted) {
    host.LookupInput(false);
    if (!options.alwaysOnTop || host.IsMinimised()) {
      host.Restore();
      if (!options.alwaysOnTop) host.BringToFront();
    }
    host.FocusInput();
  } else {
    state_.lastCaptured.clear();
    host.SetInputText({});
    host.SelectInputOnNextRefresh();
  }
  if (!inner_) {
    inner_ = true;
    if (accepted) {
      // Once more as plain text: what a conversion left on the clipboard.
      host.SetInputText(NormaliseSpaces(paste_.PlainText()));
      host.SelectInputOnNextRefresh();
      host.LookupInput(false);
    }
  }
  inner_ = outer_ = false;
  return accepted;
}

}  // namespace vokra
