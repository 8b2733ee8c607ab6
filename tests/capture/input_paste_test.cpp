#include "capture/input_paste.h"

#include <gtest/gtest.h>

#include "capture/clipboard_watch.h"
#include "capture/fake_capture_host.h"

namespace vokra {
namespace {

using test::FakeCaptureHost;

struct Paste : ::testing::Test {
  Paste() { host.options.convertHtmlOnPaste = true; }
  FakeClipboard clipboard;
  FakeCaptureHost host;
  InputPaste paste{clipboard, host};
};

TEST_F(Paste, CleansAndCutsWhatItPastes) {
  const struct {
    std::string clipboardText;
    std::string input;
  } cases[] = {
      {"  dog  ", "dog"},
      {"a\r\nb\tc\nd", "a b c d"},
      {std::string(300, 'x'), std::string(238, 'x')},
      {"", ""},
  };
  for (const auto& c : cases) {
    clipboard.entries = {{"text/plain", c.clipboardText}};
    host.input = "old";
    EXPECT_EQ(paste.PasteIntoInput(), c.input);
    EXPECT_EQ(host.input, c.input) << "the box is emptied first";
  }
}

TEST_F(Paste, WebPageDataArrivesAsItsText) {
  clipboard.entries = {{"text/html", "<p>kůň</p><p>a&nbsp;pes</p>"}};
  EXPECT_EQ(paste.PasteIntoInput(), "kůň a pes");
  EXPECT_NE(clipboard.Find("text/plain")->data.find("kůň"), std::string::npos) << "converted text left on the clipboard";
}

TEST_F(Paste, RichTextAloneIsReadAsText) {
  clipboard.entries = {{"text/rtf", "{\\rtf1\\ansi {\\b dog}\\par}"}};
  EXPECT_EQ(paste.PasteIntoInput(), "dog");
}

TEST_F(Paste, BadClipboardContentPastesNothingOrItsText) {
  clipboard.entries = {{"image/png", std::string("\x89PNG\r\n\x1A\n\0\0", 10)}};
  EXPECT_EQ(paste.PasteIntoInput(), "");
  clipboard.entries = {{"text/plain", std::string(10 * 1024 * 1024, 'a') + "\n"}};
  EXPECT_EQ(paste.PasteIntoInput(), std::string(238, 'a'));
  clipboard.entries = {{"text/html", "<p>" + std::string(300001, 'x')}};
  host.input = "old";
  EXPECT_EQ(paste.PasteIntoInput(), "") << "refused by the converter";
  EXPECT_EQ(host.input, "");
}

TEST_F(Paste, WithoutConversionTheBoxPastesAsItIs) {
  host.options.convertHtmlOnPaste = false;
  clipboard.entries = {{"text/html", "<b>x</b>"}, {"text/plain", " dog\t"}};
  host.input = "hot";
  EXPECT_EQ(paste.PasteIntoInput(), " dog\t");
  EXPECT_EQ(host.input, "hot dog\t");
  EXPECT_EQ(clipboard.writes, 0);
}

TEST_F(Paste, WithoutConversionWebPageDataAloneBringsItsTextAndNothingKeepsTheBox) {
  host.options.convertHtmlOnPaste = false;
  host.input = "hot ";
  clipboard.entries = {{"text/html", "<p><b>dog</b>\n house</p>"}};
  EXPECT_EQ(paste.PasteIntoInput(), "dog house");
  EXPECT_EQ(host.input, "hot dog house");
  EXPECT_EQ(clipboard.writes, 0) << "the clipboard is left as the other program made it";
  for (const auto& entries : {std::vector<ClipboardEntry>{}, std::vector<ClipboardEntry>{{"text/html", ""}},
                              std::vector<ClipboardEntry>{{"image/png", std::string("\x89PNG", 4)}}}) {
    clipboard.entries = entries;
    host.input = "kept";
    EXPECT_EQ(paste.PasteIntoInput(), "");
    EXPECT_EQ(host.input, "kept");
  }
  clipboard.entries = {{"text/html", "<p>" + std::string(300001, 'x')}};
  EXPECT_EQ(paste.PasteIntoInput(), "") << "refused by the converter, which says so";
  EXPECT_EQ(host.input, "kept");
}

// ---- Watching -------------------------------------------------------------

struct Watch : Paste {
  Watch() { watch.SetWindowReady(true); }
  CaptureState state;
  ClipboardWatch watch{paste, state};
};

TEST_F(Watch, TextCopiedElsewhereIsLookedUpAndTheWindowComesForward) {
  clipboard.Put({{"text/plain", "  house\r\n"}});
  EXPECT_TRUE(watch.OnClipboardChanged());
  EXPECT_EQ(host.lookups, (std::vector<std::string>{"house", "house"}));
  EXPECT_EQ(state.lastCaptured, "house");
  EXPECT_EQ(host.events, (std::vector<std::string>{"lookup", "restore", "front", "focus", "select", "lookup"}));

  // Always on top and not minimised: the window stays where it is.
  host.events.clear();
  host.options.alwaysOnTop = true;
  EXPECT_TRUE(watch.OnClipboardChanged());
  EXPECT_EQ(host.events, (std::vector<std::string>{"lookup", "focus", "select", "lookup"}));
}

TEST_F(Watch, NothingIsLookedUpWhenItIsNotAnotherProgramsText) {
  clipboard.Put({{"text/plain", "house"}});
  host.active = true;
  EXPECT_FALSE(watch.OnClipboardChanged()) << "copied inside the window itself";
  host.active = false;
  state.captureInProgress = true;
  EXPECT_FALSE(watch.OnClipboardChanged()) << "the capture's own copy";
  state.captureInProgress = false;
  watch.SetWindowReady(false);
  EXPECT_FALSE(watch.OnClipboardChanged()) << "before the window is built";
  EXPECT_TRUE(host.lookups.empty());
  EXPECT_EQ(clipboard.reads.size(), 0u);
}

TEST_F(Watch, EmptyOrOverlongTextEmptiesTheBox) {
  const struct {
    std::string text;
    bool convert;  // without the conversion, the box's own paste keeps all 241
  } cases[] = {{"", true}, {"   \t\r\n", true}, {std::string(241, 'x'), false}};
  for (const auto& [text, convert] : cases) {
    host.options.convertHtmlOnPaste = convert;
    clipboard.Put({{"text/plain", text}});
    host.input = "old";
    EXPECT_FALSE(watch.OnClipboardChanged());
    EXPECT_EQ(host.input, "");
    EXPECT_EQ(state.lastCaptured, "");
  }
  EXPECT_TRUE(host.lookups.empty());
}

// The conversion replaces the clipboard; the change it causes reaches the
// watch while the watched paste still runs, and must not start another.
TEST_F(Watch, OwnClipboardChangeDuringThePasteIsNotLookedUpAgain) {
  struct NotifyingClipboard : FakeClipboard {
    bool Write(const std::vector<ClipboardEntry>& e) override {
      const bool ok = FakeClipboard::Write(e);
      if (watch) nested.push_back(watch->OnClipboardChanged());
      return ok;
    }
    ClipboardWatch* watch = nullptr;
    std::vector<bool> nested;
  } notifying;
  InputPaste p(notifying, host);
  ClipboardWatch w(p, state);
  w.SetWindowReady(true);
  notifying.watch = &w;
  notifying.Put({{"text/html", "<b>cat</b>"}});
  EXPECT_TRUE(w.OnClipboardChanged());
  EXPECT_EQ(notifying.nested, std::vector<bool>{false});
  EXPECT_EQ(host.lookups, (std::vector<std::string>{"cat", "cat"}));
}

}  // namespace
}  // namespace vokra
