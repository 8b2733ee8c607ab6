// The window-independent rules of the application: command line, interface
// language, options that exclude each other, history, font texts, window
// rectangles and the word list's display rules.
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/font_text.h"
#include "session/list_display.h"
#include "session/lookup_history.h"
#include "session/main_options.h"
#include "app/ui_language.h"
#include "app/window_rect.h"
#include "session/word_lookup.h"
#include "platform/profile.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

// Points the process-wide profile at a scratch file for one test.
class ScratchProfile {
 public:
  ScratchProfile() : saved_(Profile().path()) { Profile().setPath(dir_ / "vokra.INI"); }
  ~ScratchProfile() { Profile().setPath(saved_); }
  std::filesystem::path path() const { return dir_ / "vokra.INI"; }

 private:
  test::ScratchDir dir_;
  std::filesystem::path saved_;
};

TEST(CommandLineTest, FlagsWithEitherMarkerAndTheFirstOfEachLetter) {
  CommandLine line = CommandLine::Parse({"-wdog", "/T1", "plain", "-d1", "-LG", "-l3", "/x"});
  std::string value;
  ASSERT_TRUE(line.FindOption("wW", &value));
  EXPECT_EQ(value, "dog");
  ASSERT_TRUE(line.FindOption("tT", &value));
  EXPECT_EQ(value, "1");
  ASSERT_TRUE(line.FindOption("lL", &value));
  EXPECT_EQ(value, "G");  // a second l flag is never seen
  EXPECT_EQ(CommandLine::NumberOf(value), 0);
  EXPECT_FALSE(line.FindOption("aA", &value));
  EXPECT_FALSE(line.StartMinimised());
  EXPECT_EQ(line.flags().size(), 6u);
  EXPECT_FALSE(line.flags()[5].known);
}

TEST(CommandLineTest, LetterLAloneStartsMinimised) {
  EXPECT_TRUE(CommandLine::Parse({"/l "}).StartMinimised());
  EXPECT_TRUE(CommandLine::Parse({"-L"}).StartMinimised());
  EXPECT_FALSE(CommandLine::Parse({"-l3"}).StartMinimised());
  EXPECT_EQ(CommandLine::NumberOf("12"), 12);
  EXPECT_EQ(CommandLine::NumberOf("x"), 0);
}

TEST(UiLanguageTest, CommandLineThenStoredThenLocale) {
  EXPECT_EQ(ChooseUiLanguage(kUiGerman, "A", 5), kUiGerman);
  EXPECT_EQ(ChooseUiLanguage(0, "a", 5), kUiEnglish);  // codes are upper-cased
  EXPECT_EQ(ChooseUiLanguage(0, "", 12), 12);         // French locale, no stored setting
  EXPECT_EQ(ChooseUiLanguage(0, "Q", 0x40C), 12);     // locale masked to its primary language
  EXPECT_EQ(UiCodeOfLanguage(12), "C");
  EXPECT_EQ(CatalogCodeOfLanguage(12), "CZ");
  EXPECT_EQ(CatalogCodeOfLanguage(kUiSlovak), "SK");
  EXPECT_EQ(UiLanguageOfCode("s"), kUiSlovak);
  EXPECT_EQ(UiLanguageOfCode("3"), -1);
  EXPECT_EQ(PrimaryLanguageOfLocale("cs_CZ.UTF-8"), kUiCzech);
  EXPECT_EQ(PrimaryLanguageOfLocale("de_AT"), kUiGerman);
}

TEST(MainOptionsTest, PairsExcludeEachOther) {
  ScratchProfile profile;
  MainOptions options;
  options.Load();
  const std::pair<MainOption, MainOption> pairs[] = {
      {MainOption::SearchAsYouType, MainOption::FillInputFromList},
      {MainOption::EscapeMinimizes, MainOption::EscapeCloses},
      {MainOption::BothDirections, MainOption::BaseWord}};
  for (const auto& [a, b] : pairs) {
    options.Set(a, true);
    options.Toggle(b);
    EXPECT_TRUE(options.On(b));
    EXPECT_FALSE(options.On(a));
    options.Toggle(a);
    EXPECT_TRUE(options.On(a));
    EXPECT_FALSE(options.On(b));
    options.Set(a, false);
    EXPECT_FALSE(options.On(b));  // switching off leaves the other alone
  }
}

TEST(MainOptionsTest, StoredBaseWordSwitchesBothDirectionsOffAndWordRoundTrips) {
  ScratchProfile profile;
  Profile().WriteProfileInt("Options", "Flags", kBothDirections | kSearchAsYouType | kHomeHeadwords);
  Profile().WriteProfileInt("Options", "BASICWORD", 1);
  MainOptions options;
  options.Load();
  EXPECT_FALSE(options.On(MainOption::BothDirections));
  EXPECT_TRUE(options.On(MainOption::BaseWord));
  EXPECT_TRUE(options.On(MainOption::SearchAsYouType));
  EXPECT_EQ(options.Direction(), 1);
  options.Set(MainOption::EscapeCloses, true);
  options.Save();
  MainOptions again;
  again.Load();
  EXPECT_TRUE(again.On(MainOption::EscapeCloses));
  EXPECT_EQ(again.Word(), options.Word());
}

TEST(LookupHistoryTest, NewestFirstNoRepeatsAtMostThirty) {
  LookupHistory history;
  EXPECT_EQ(history.Index(), -1);
  history.Record(0);
  history.Record(-4);
  EXPECT_EQ(history.Count(), 0);
  history.Record(5);
  history.Record(5);
  history.Record(7);
  EXPECT_EQ(history.Count(), 2);
  EXPECT_EQ(history.At(0), 7);
  EXPECT_EQ(history.At(1), 5);
  for (long r = 100; r < 140; ++r) history.Record(r);
  EXPECT_EQ(history.Count(), LookupHistory::kSlots);
  EXPECT_EQ(history.At(0), 139);
  EXPECT_EQ(history.At(29), 110);
  EXPECT_EQ(history.Index(), 0);
}

TEST(LookupHistoryTest, StoredPerDictionaryAndCutAtBadSlots) {
  ScratchProfile profile;
  LookupHistory history;
  history.Record(3);
  history.Record(9);
  history.Save("EN");
  LookupHistory english, german;
  english.Load("EN", 100);
  german.Load("DE", 100);
  EXPECT_EQ(english.Count(), 2);
  EXPECT_EQ(english.At(0), 9);
  EXPECT_EQ(german.Count(), 0);
  // A slot naming a record past the end of the set ends the list there.
  LookupHistory shorter;
  shorter.Load("EN", 5);
  EXPECT_EQ(shorter.Count(), 0);
  Profile().WriteProfileString("Options", "HE0", "garbage");
  english.Load("EN", 100);
  EXPECT_EQ(english.Count(), 0);
}

TEST(FontTextTest, ReadingRules) {
  struct Case {
    const char* text;
    bool accepted;
    const char* face;
    int size;
    bool bold, italic;
    int charset;
  };
  const Case cases[] = {
      {"Arial,12,1,0,238", true, "Arial", 12, true, false, 238},
      {"Arial,2,0,1", true, "Arial", 14, false, true, 0},           // size below 3, no charset
      {"Arial,51,0,0,161", true, "Arial", 14, false, false, 0},     // unknown charset
      {"Times New Roman CE,10,0,0,0", true, "Times New Roman CE", 10, false, false, 238},
      {"Arial Cyr,10,0,0,238", true, "Arial Cyr", 10, false, false, 204},
      {"Courier,10,0,0,2", true, "Courier", 10, false, false, 2},
      {"Arial", false, "", 0, false, false, 0},                      // no comma
      {"Arial,12", false, "", 0, false, false, 0},
      {"Arial,12,0", false, "", 0, false, false, 0},
      {"A very long font face name over 32,12,0,0,0", false, "", 0, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto font = ParseFontText(c.text);
    ASSERT_EQ(font.has_value(), c.accepted);
    if (!font) continue;
    EXPECT_EQ(font->face, c.face);
    EXPECT_EQ(font->size, c.size);
    EXPECT_EQ(font->bold, c.bold);
    EXPECT_EQ(font->italic, c.italic);
    EXPECT_EQ(font->charset, c.charset);
  }
}

TEST(FontTextTest, WritingRoundTrips) {
  EXPECT_EQ(FormatFontText({"DejaVu Sans", 12, true, false, 238}), "DejaVu Sans,12,1,0,238");
  EXPECT_EQ(FormatFontText({"Arial", -11, false, true, 0}), "Arial,11,0,1,0");
  const FontSpec font{"Liberation Serif", 9, false, true, 204};
  const auto back = ParseFontText(FormatFontText(font));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->face, font.face);
  EXPECT_EQ(back->italic, true);
  EXPECT_EQ(back->charset, 204);
}

TEST(WindowRectTest, ClampedToTheScreen) {
  struct Case {
    WindowRect in, out;
  };
  const Case cases[] = {
      {{10, 20, 640, 480}, {10, 20, 640, 480}},
      {{1024, 768, 640, 480}, {0, 0, 640, 480}},         // at the screen edge
      {{5000, 20, 640, 480}, {0, 20, 640, 480}},
      {{0, 0, 1030, 770}, {0, 0, 1030, 770}},            // within two frame widths
      {{0, 0, 1040, 900}, {0, 0, 1024, 768}},            // oversized
      {{0, 0, -50, -1}, {0, 0, 640, 480}},               // garbage sizes
      {{-3000, -2000, 640, 480}, {0, 0, 640, 480}},      // wholly off the top left
      {{-100, -10, 640, 480}, {-100, -10, 640, 480}},    // partly visible stays
  };
  for (const Case& c : cases) {
    const WindowRect r = ClampWindowRect(c.in, 1024, 768, 4);
    EXPECT_EQ(r.x, c.out.x);
    EXPECT_EQ(r.y, c.out.y);
    EXPECT_EQ(r.width, c.out.width);
    EXPECT_EQ(r.height, c.out.height);
  }
}

TEST(WindowRectTest, ResultWindowsKeepTheInputBoxClear) {
  // A 1280x800 screen; the input box at the top of the main window.
  const WindowRect screen{0, 0, 1280, 800};
  struct Case {
    WindowRect main, box, in, out;
  };
  const Case cases[] = {
      // Clear of the box already: stays.
      {{100, 50, 500, 400}, {104, 90, 420, 24}, {120, 140, 400, 300}, {120, 140, 400, 300}},
      // Over the box: beside the main window, right where it fits.
      {{100, 50, 500, 400}, {104, 90, 420, 24}, {0, 0, 640, 480}, {600, 50, 640, 480}},
      // No room at the right: at the left.
      {{700, 50, 500, 400}, {704, 90, 420, 24}, {700, 0, 640, 480}, {60, 50, 640, 480}},
      // Room on neither side: onto the list below the box, cut at the bottom.
      {{200, 350, 900, 440}, {204, 390, 820, 24}, {210, 300, 640, 480}, {210, 416, 640, 384}},
  };
  for (const Case& c : cases) {
    const WindowRect r = KeepInputBoxClear(c.in, c.box, c.main, screen);
    EXPECT_EQ(r.x, c.out.x) << c.in.x << "," << c.in.y;
    EXPECT_EQ(r.y, c.out.y) << c.in.x << "," << c.in.y;
    EXPECT_EQ(r.width, c.out.width);
    EXPECT_EQ(r.height, c.out.height);
  }
}

TEST(ListDisplayTest, TypeAndLabelRules) {
  EXPECT_EQ(DisplayType("n", false), "N");
  EXPECT_EQ(DisplayType("UV", false), "");
  EXPECT_EQ(DisplayType("(X", false), "");
  EXPECT_EQ(DisplayType("(X", true), "(X");
  EXPECT_EQ(DisplayType("@", false), "");
  EXPECT_EQ(DisplayType(":a", true), ":A");
  EXPECT_EQ(DisplayType("", false), "");
  EXPECT_EQ(DisplayLabel("s-abc", 3, false), "s");
  EXPECT_EQ(DisplayLabel("x-abc", 3, false), "");
  EXPECT_EQ(DisplayLabel("x-abc", 3, true), "x-abc");
  EXPECT_EQ(DisplayLabel("x-abc", 2, false), "x-abc");  // English keeps its labels
  EXPECT_EQ(DisplayLabel("", 3, false), "");
}

TEST(ListDisplayTest, AlphabetScale) {
  EXPECT_EQ(ScrollRangeOf(1, 2), 245 * 80);
  EXPECT_EQ(ScrollRangeOf(0, 4), 341 * 80);
  EXPECT_EQ(ScrollRangeOf(0, 2), 189 * 80);
  EXPECT_EQ(ScrollPositionOf("", 0, 2), 0);
  EXPECT_EQ(ThumbLabelAt(0, 0, 2), "''");
  const int position = ScrollPositionOf("dog (animal)", 0, 2);
  EXPECT_GT(position, 0);
  EXPECT_EQ(position % 80, 0);
  EXPECT_EQ(ThumbLabelAt(position, 0, 2).substr(0, 1), "D");
}

TEST(LookupTextTest, CutBeforeBracketAndInnerSlash) {
  EXPECT_EQ(LookupText("dog (animal)"), "dog ");
  EXPECT_EQ(LookupText("and/or"), "and");
  EXPECT_EQ(LookupText("/etc"), "/etc");
  EXPECT_EQ(LookupText(""), "");
}

}  // namespace
}  // namespace vokra
