#include "capture/word_capture.h"

#include <gtest/gtest.h>

#include "capture/clipboard_watch.h"
#include "capture/fake_capture_host.h"

namespace vokra {
namespace {

using test::FakeCaptureHost;

// The other program: copies its selection when Ctrl+C goes up.
struct Capture : ::testing::Test {
  Capture() {
    host.options.convertHtmlOnPaste = true;
    desktop.onKey = [this](SynthesisedKey key, bool press) {
      if (key == SynthesisedKey::C && !press && selected) clipboard.Put({{"text/plain", *selected}});
    };
  }
  FakeClipboard clipboard;
  FakeCaptureHost host;
  RecordingCaptureDesktop desktop;
  CaptureState state;
  InputPaste paste{clipboard, host};
  std::vector<unsigned> waits;
  std::optional<std::string> selected = "čtyři";
  WordCapture capture{paste, desktop, state, [this](unsigned ms) {
                        waits.push_back(ms);
                        EXPECT_TRUE(state.captureInProgress);
                      }};
};

TEST_F(Capture, CopiesInThePreviousWindowAndLooksTheWordUp) {
  clipboard.Put({{"text/plain", "older text"}});
  EXPECT_TRUE(capture.CaptureSelection());
  EXPECT_EQ(desktop.steps,
            (std::vector<std::string>{"previous", "Control down", "Insert down", "Insert up", "Control up",
                                      "Control down", "C down", "C up", "Control up", "own", "previous"}));
  EXPECT_EQ(waits, (std::vector<unsigned>{250, 250, 250, 500}));
  EXPECT_EQ(host.lookups, (std::vector<std::string>{"čtyři", "čtyři"}));
  EXPECT_EQ(host.events,
            (std::vector<std::string>{"lookup first", "restore", "focus", "lookup"}));
  EXPECT_EQ(state.lastCaptured, "čtyři");
  EXPECT_TRUE(clipboard.entries.empty()) << "the clipboard is empty after every capture";
  EXPECT_FALSE(state.captureInProgress);
}

TEST_F(Capture, FromTheActiveWindowCopiesThereWithoutSwitchingFirst) {
  EXPECT_TRUE(capture.CaptureFromActiveWindow());
  EXPECT_EQ(desktop.steps,
            (std::vector<std::string>{"Control down", "Insert down", "Insert up", "Control up", "Control down",
                                      "C down", "C up", "Control up", "own", "previous"}));
  EXPECT_EQ(host.lookups, (std::vector<std::string>{"čtyři", "čtyři"}));
  EXPECT_TRUE(clipboard.entries.empty());
  // Where no keys can be synthesised, the primary selection is taken.
  desktop.canSynthesise = false;
  clipboard.selection = " pět\n";
  EXPECT_TRUE(capture.CaptureFromActiveWindow());
  EXPECT_EQ(host.lookups.back(), "pět");
}

TEST_F(Capture, AlwaysOnTopWaitsForTheWindowAndLeavesItWhereItIs) {
  host.options.alwaysOnTop = true;
  host.options.pasteClipboardAtStart = true;
  EXPECT_TRUE(capture.CaptureSelection());
  EXPECT_EQ(waits, (std::vector<unsigned>{250, 250, 250, 250, 500}));
  EXPECT_EQ(host.events, (std::vector<std::string>{"lookup first", "lookup"}));
  EXPECT_TRUE(state.startClipboardConsumed);
}

TEST_F(Capture, AProgramThatCopiesNothingGivesNoLookUp) {
  selected.reset();
  clipboard.Put({{"text/plain", "text from before the capture"}});
  host.input = "old";
  EXPECT_FALSE(capture.CaptureSelection());
  EXPECT_TRUE(host.lookups.empty());
  EXPECT_EQ(host.input, "");
  EXPECT_EQ(state.lastCaptured, "");
  EXPECT_TRUE(clipboard.entries.empty());
  EXPECT_EQ(desktop.steps.back(), "previous") << "the other window gets the focus back all the same";
}

TEST_F(Capture, LengthLimitsOfTheCapturedText) {
  host.options.convertHtmlOnPaste = false;
  selected = std::string(240, 'a');
  EXPECT_TRUE(capture.CaptureSelection());
  selected = std::string(241, 'a');
  EXPECT_FALSE(capture.CaptureSelection());
  // With the conversion, the paste cuts a long text to 238 characters.
  host.options.convertHtmlOnPaste = true;
  EXPECT_TRUE(capture.CaptureSelection());
  EXPECT_EQ(host.lookups.back(), std::string(238, 'a'));
  EXPECT_EQ(host.lookups.size(), 4u);
}

TEST_F(Capture, ClipboardChangesDuringTheCaptureAreNotWatched) {
  ClipboardWatch watch(paste, state);
  watch.SetWindowReady(true);
  std::vector<bool> watched;
  desktop.onKey = [&](SynthesisedKey key, bool press) {
    if (key != SynthesisedKey::C || press) return;
    clipboard.Put({{"text/plain", "pes"}});
    watched.push_back(watch.OnClipboardChanged());
    // Another program copies again before the capture pastes.
    clipboard.Put({{"text/html", "<b>kočka</b>"}});
    watched.push_back(watch.OnClipboardChanged());
  };
  EXPECT_TRUE(capture.CaptureSelection());
  EXPECT_EQ(watched, (std::vector<bool>{false, false}));
  EXPECT_EQ(host.lookups, (std::vector<std::string>{"kočka", "kočka"}));
  EXPECT_TRUE(clipboard.entries.empty());
}

TEST_F(Capture, WithoutSynthesisedKeysThePrimarySelectionIsTaken) {
  desktop.canSynthesise = false;
  clipboard.Put({{"text/plain", "keep me"}});
  clipboard.selection = "\tdům\n";
  EXPECT_TRUE(capture.CaptureSelection());
  EXPECT_TRUE(desktop.steps.empty()) << "no window switched, no key sent";
  EXPECT_TRUE(waits.empty());
  EXPECT_EQ(host.lookups, (std::vector<std::string>{"dům", "dům"}));
  EXPECT_EQ(clipboard.Text(), "keep me") << "the clipboard is not touched";

  clipboard.selection.reset();
  EXPECT_FALSE(capture.CaptureSelection()) << "no selection anywhere";
  EXPECT_EQ(host.lookups.size(), 2u);

  // With no window to go back to, the keys would reach the program itself.
  desktop.canSynthesise = true;
  desktop.hasPrevious = false;
  clipboard.selection = "byt";
  EXPECT_TRUE(capture.CaptureSelection());
  EXPECT_EQ(host.lookups.back(), "byt");
  EXPECT_FALSE(state.captureInProgress);
}

}  // namespace
}  // namespace vokra
