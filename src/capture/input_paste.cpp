#include "capture/input_paste.h"

#include "capture/clipboard_html.h"
#include "capture/normalise_spaces.h"
#include "presentation/rtf_to_text.h"

namespace vokra {

std::string InputPaste::PlainText() {
  std::string text = clipboard_.Text();
  if (!text.empty()) return text;
  if (auto rtf = clipboard_.Read(kRtfType)) return RtfToPlainText(*rtf);
  return {};
}

std::string InputPaste::PasteIntoInput() {
  if (!host_.Options().convertHtmlOnPaste) {
    std::string text = clipboard_.Text();
    // Web-page data alone: its text, the clipboard untouched. Nothing to paste
    // leaves the input box as it is (an empty insert would clear a selection).
    if (text.empty()) text = PastedText(ClipboardHtmlText(clipboard_, [this](bool on) { host_.ShowBusy(on); }));
    if (text.empty()) return {};
    host_.InsertIntoInput(text);
    host_.FocusInput();
    return text;
  }
  const ConvertedClipboard converted =
      ConvertClipboardHtml(clipboard_, [this](bool on) { host_.ShowBusy(on); });
  host_.SetInputText({});
  std::string text;
  switch (converted.result) {
    case HtmlConversion::Refused: return {};
    case HtmlConversion::Converted: text = converted.plainText; break;
    case HtmlConversion::NotNeeded: text = PlainText(); break;
  }
  text = PastedText(text);
  host_.SetInputText(text);
  return text;
}

}  // namespace vokra
