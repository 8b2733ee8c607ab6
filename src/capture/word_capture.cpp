#include "capture/word_capture.h"

#include "capture/normalise_spaces.h"

namespace vokra {

namespace {

constexpr unsigned kStepWaitMs = 250;
constexpr unsigned kReturnWaitMs = 500;

}  // namespace

bool WordCapture::CaptureSelection() {
  if (state_.captureInProgress) return false;
  return desktop_.CanSynthesiseKeys() ? CaptureWithKeys(true) : CaptureFromSelection();
}

bool WordCapture::CaptureFromActiveWindow() {
  if (state_.captureInProgress) return false;
  return desktop_.CanSynthesiseKeys() ? CaptureWithKeys(false) : CaptureFromSelection();
}

void WordCapture::Copy(SynthesisedKey key) {
  desktop_.SendKey(SynthesisedKey::Control, true);
  desktop_.SendKey(key, true);
  desktop_.SendKey(key, false);
  desktop_.SendKey(SynthesisedKey::Control, false);
  wait_(kStepWaitMs);
}

bool WordCapture::CaptureWithKeys(bool switchFirst) {
  state_.captureInProgress = true;
  Clipboard& clipboard = paste_.clipboard();
  const uint64_t changesBefore = clipboard.ForeignChanges();
  // With no other window to copy from, the keys would reach the program
  // itself: what is selected elsewhere is all there is.
  if (switchFirst) {
    if (!desktop_.ActivatePreviousWindow()) {
      state_.captureInProgress = false;
      return CaptureFromSelection();
    }
    wait_(kStepWaitMs);
  }
  // Both copy keys: programs that know only one of them still copy.
  Copy(SynthesisedKey::Insert);
  Copy(SynthesisedKey::C);
  desktop_.ActivateOwnWindow();
  if (paste_.host().Options().alwaysOnTop) wait_(kStepWaitMs);

  // When no program put anything on the clipboard, what is there is older
  // than the capture and is not looked up.
  const bool copied = clipboard.ForeignChanges() != changesBefore;
  const bool lookedUp = LookUpPasted([this, copied]() -> std::string {
    if (!copied) return {};
    return paste_.PasteIntoInput();
  });
  FinishCapture();
  return lookedUp;
}

bool WordCapture::CaptureFromSelection() {
  state_.captureInProgress = true;
  const std::optional<std::string> selection = paste_.clipboard().SelectionText();
  const std::string text = PastedText(selection.value_or(""));
  const bool lookedUp = LookUpPasted([this, &text] {
    paste_.host().SetInputText(text);
    return text;
  });
  state_.captureInProgress = false;
  return lookedUp;
}

bool WordCapture::LookUpPasted(const std::function<std::string()>& paste) {
  CaptureHost& host = paste_.host();
  host.SetInputText({});
  const std::string pasted = paste();
  state_.lastCaptured = host.InputText();
  if (!IsAcceptedCapture(pasted)) {
    state_.lastCaptured.clear();
    host.SetInputText({});
    return false;
  }
  host.LookupInput(true);
  if (!host.Options().alwaysOnTop || host.IsMinimised()) {
    host.Restore();
    host.FocusInput();
  }
  host.SetInputText({});
  paste();
  host.LookupInput(false);
  return true;
}

void WordCapture::FinishCapture() {
  if (paste_.host().Options().pasteClipboardAtStart) state_.startClipboardConsumed = true;
  // The captured text does not stay behind: a program that copies nothing
  // next time leaves an empty clipboard, not this text.
  paste_.clipboard().Write({});
  desktop_.ActivatePreviousWindow();
  wait_(kReturnWaitMs);
  state_.captureInProgress = false;
}

}  // namespace vokra
