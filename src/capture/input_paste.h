#pragma once
// The paste into the input box: with "convert HTML when pasting" on, web-page
// data on the clipboard is converted first, and the plain text is cleaned
// of line breaks and tabs and cut to 238 characters; with it off, the input
// box pastes the clipboard's text as it is (or, when the clipboard offers only
// web-page data, that data's cleaned text, the clipboard left unchanged).
#include <string>

#include "capture/capture_host.h"
#include "platform/clipboard.h"

namespace vokra {

class InputPaste {
 public:
  InputPaste(Clipboard& clipboard, CaptureHost& host) : clipboard_(clipboard), host_(host) {}

  // Pastes the clipboard into the input box; answers the text the paste
  // brought, in full (the input box may keep less of it).
  std::string PasteIntoInput();

  // The clipboard's plain text as the hidden plain paste buffer gives it:
  // the text of rich text when the clipboard has nothing plainer.
  std::string PlainText();

  Clipboard& clipboard() { return clipboard_; }
  CaptureHost& host() { return host_; }

 private:
  Clipboard& clipboard_;
  CaptureHost& host_;
};

}  // namespace vokra
