#include "capture/clipboard_copy.h"

#include <gtest/gtest.h>

#include "keyboard/fake_system_layouts.h"
#include "keyboard/keyboard_test_support.h"
#include "keyboard/keyboard_operations.h"
#include "presentation/rtf_to_text.h"

namespace vokra {
namespace {

using test::FakeSystemLayouts;
using test::Layout;

TEST(ClipboardCopy, ListItemsLeaveTrimmedAndCut) {
  EXPECT_EQ(ListItemForClipboard("\tdog   "), "dog");
  EXPECT_EQ(ListItemForClipboard(std::string(300, 'x')), std::string(254, 'x'));
  EXPECT_EQ(ListItemForClipboard("\t" + std::string(300, 'x')), std::string(253, 'x'));
  EXPECT_EQ(ListItemForClipboard(""), "");
  EXPECT_EQ(ListItemForClipboard("  a b  "), "  a b");
}

TEST(ClipboardCopy, RichTextReadsBackAsTheSameText) {
  for (const std::string text : {"žluťoučký kůň", "привет", "a{b}c\\d", "tab\there"}) {
    const std::string rtf = PlainTextToRtf(text, {"DejaVu Sans", 12});
    EXPECT_EQ(RtfToPlainText(rtf), text) << rtf;
    EXPECT_NE(rtf.find("DejaVu Sans;"), std::string::npos);
    EXPECT_NE(rtf.find("\\fs24 "), std::string::npos);
  }
  EXPECT_EQ(RtfToPlainText(PlainTextToRtf("😀 x", {"Arial", 10})), "? x");
  EXPECT_EQ(PlainTextToRtf("x", {"Evil;}{\\rtf", 0}).find("Evil;}"), std::string::npos);
  EXPECT_TRUE(UsesRichCopy(4) && UsesRichCopy(13) && !UsesRichCopy(2) && !UsesRichCopy(0));
}

// The layout of the text's language is current while the text is placed.
TEST(ClipboardCopy, PlacesTextUnderTheLayoutOfItsLanguage) {
  constexpr uint16_t kCzech = 0x0405, kUs = 0x0409, kRussian = 0x0419, kItalian = 0x0410;
  FakeSystemLayouts layouts({Layout(kUs), Layout(kCzech), Layout(kRussian), Layout(kItalian)});
  test::KeyboardProfile profile({{"System", 1}});
  KeyboardRemapper remapper(profile.profile(), &layouts);
  SetTheKeyboardRemapper(&remapper);

  struct SeeingClipboard : FakeClipboard {
    bool Write(const std::vector<ClipboardEntry>& e) override {
      current = layouts->CurrentLayout();
      following = remapper->settings().system;
      return FakeClipboard::Write(e);
    }
    FakeSystemLayouts* layouts = nullptr;
    KeyboardRemapper* remapper = nullptr;
    std::optional<LayoutHandle> current;
    int following = -1;
  } clipboard;
  clipboard.layouts = &layouts;
  clipboard.remapper = &remapper;
  ClipboardCopy copy(clipboard);

  EXPECT_TRUE(copy.CopyHomeText("kůň"));
  EXPECT_EQ(clipboard.current, Layout(kCzech));
  EXPECT_EQ(clipboard.following, 0);
  EXPECT_EQ(layouts.CurrentLayout(), Layout(kUs)) << "the previous layout comes back";
  EXPECT_EQ(remapper.settings().system, 1);

  EXPECT_TRUE(copy.CopyRichText("привет", 4, {"Arial", 10}));
  EXPECT_EQ(clipboard.current, Layout(kRussian));
  EXPECT_EQ(clipboard.Text(), "привет");
  EXPECT_EQ(RtfToPlainText(clipboard.Find("text/rtf")->data), "привет");
  EXPECT_EQ(layouts.CurrentLayout(), Layout(kUs));

  remapper.SetKeyboardSide(1);
  EXPECT_TRUE(copy.CopyForeignText("dog", 0));
  EXPECT_EQ(remapper.KeyboardSide(), 1) << "the other side afterwards";
  SetTheKeyboardRemapper(nullptr);

  // Without a keyboard service the text is placed all the same.
  clipboard.layouts = &layouts;
  EXPECT_TRUE(copy.CopyHomeText("pes"));
  EXPECT_EQ(clipboard.Text(), "pes");
}

}  // namespace
}  // namespace vokra
