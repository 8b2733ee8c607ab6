#include "dictionary/forms/flat_word_forms.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace vokra {
namespace {

TEST(FlatWordFormsTest, FindsFormsThatStartALine) {
  FlatWordForms forms;
  forms.Assign(
      "went\\\\go<v>\r\n"
      "  children  \\\\child*\n"
      "xhouses\\\\wrong\r"
      "houses \\\\house\n"
      "Mice\\\\mouse\n"
      "geese\\\\\n"
      "last\\\\end");
  struct Case {
    std::string form;
    bool found;
    std::string text;
  } cases[] = {
      {"went", true, "go<v>"},
      {"children", true, "child*"},
      {"houses", true, "house"},  // the occurrence inside "xhouses" does not count
      {"Mice", true, "mouse"},
      {"mice", false, ""},  // case-sensitive
      {"geese", true, ""},
      {"last", true, "end"},  // no line end after the last line
      {"wen", false, ""},     // a prefix of a form is not the form
      {"go", false, ""},      // a text is not a form
      {"", false, ""},
  };
  for (const auto& c : cases) {
    std::string text = "stale";
    EXPECT_EQ(forms.Find(c.form, &text), c.found) << c.form;
    EXPECT_EQ(text, c.text) << c.form;
  }
}

TEST(FlatWordFormsTest, LimitsAndHostileShapes) {
  FlatWordForms forms;
  std::string text;
  EXPECT_FALSE(forms.Find("a", &text));  // nothing loaded

  // The text is cut at 241 bytes; a megabyte line without line ends is fine.
  forms.Assign("long\\\\" + std::string(1 << 20, 'x'));
  ASSERT_TRUE(forms.Find("long", &text));
  EXPECT_EQ(text, std::string(FlatWordForms::kMaxText, 'x'));

  forms.Assign(std::string("a\\\\b\0c\nz\\\\y", 11));
  ASSERT_TRUE(forms.Find("a", &text));
  EXPECT_EQ(text, "b");  // a zero byte ends the text

  forms.Assign("\\\\\\\\\\\n\\\\");
  EXPECT_FALSE(forms.Find("x", &text));
  EXPECT_TRUE(forms.Find("\\\\", &text));
}

TEST(FlatWordFormsTest, LoadsFilesAndForgetsOnFailure) {
  test::ScratchDir dir;
  std::ofstream(dir / "COR.EN", std::ios::binary) << "went\\\\go\n";
  FlatWordForms forms;
  ASSERT_TRUE(forms.Load(dir / "COR.EN"));
  std::string text;
  EXPECT_TRUE(forms.Find("went", &text));
  EXPECT_FALSE(forms.Load(dir / "COR.XX"));
  EXPECT_FALSE(forms.loaded());
  EXPECT_FALSE(forms.Find("went", &text));
}

TEST(FlatWordFormsTest, ACappedBlockKeepsOnlyWholeLines) {
  const std::string bytes = "a\\\\b\nzz\\\\cut-off-text";  // the second line straddles the cap
  FlatWordForms forms;
  forms.Assign(bytes, 12);
  std::string text;
  EXPECT_TRUE(forms.Find("a", &text));
  EXPECT_FALSE(forms.Find("zz", &text));
  EXPECT_EQ(forms.byteCount(), 5u);
  forms.Assign(bytes, 3);  // not one whole line
  EXPECT_TRUE(forms.loaded());
  EXPECT_FALSE(forms.Find("a", &text));
}

}  // namespace
}  // namespace vokra
