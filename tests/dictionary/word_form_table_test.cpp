#include "dictionary/forms/word_form_table.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/message_sink.h"
#include "support/fixtures.h"
#include "word_form_fixtures.h"

namespace vokra {
namespace {

TEST(SplitAngleTest, Parts) {
  struct Case {
    std::string text;
    std::string base, tail, inside;  // empty: that part gives 0
  } cases[] = {
      {"go<v>", "go", "", "v"},
      {"go<v>ne", "go", "ne", "v"},
      {"go", "go", "go", "go"},
      {"go<v", "go", "v", "v"},
      {"v>ne", "", "ne", "v"},
      {"<v>", "", "", "v"},
      {"a>b<c", "", "", ""},  // ">" before "<" is an error for every part
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    std::string out;
    EXPECT_EQ(SplitAngle(c.text, kWordFormBase, &out), !c.base.empty()) << c.text;
    EXPECT_EQ(out, c.base) << c.text;
    EXPECT_EQ(SplitAngle(c.text, kWordFormTail, &out), !c.tail.empty()) << c.text;
    EXPECT_EQ(out, c.tail) << c.text;
    for (int part : {2, 7, -1}) {
      EXPECT_EQ(SplitAngle(c.text, part, &out), !c.inside.empty()) << c.text;
      EXPECT_EQ(out, c.inside) << c.text;
    }
  }
}

class WordFormTableTest : public ::testing::Test {
 protected:
  std::string Lookup(const std::string& form, int part = kWordFormBase) {
    std::string text, gender;
    int rc = forms.LookupWordForm(form, part, &text, &gender);
    lastGender = gender;
    return rc == 1 ? text : "<none>";
  }
  test::ScratchDir dir;
  DbContext context;
  WordFormTable forms;
  std::string lastGender;
};

TEST_F(WordFormTableTest, TableWithTextColumn) {
  test::MakeTable(dir / "COR4EN.DBF", dir / "COR4EN.CDX", "ORIG C 20,TRANSL C 40,ROD C 3",
                  {{"went", " go<v> ", ""}, {"mice", "mouse", "r"}, {"wentworth", "x", ""}});
  forms.SetFolder(dir.path());
  ASSERT_TRUE(forms.LoadWordForms(context, 2));
  EXPECT_TRUE(forms.TableLoaded());
  EXPECT_FALSE(context.readOnly);
  EXPECT_EQ(Lookup("went"), "go");
  EXPECT_EQ(Lookup("went", 5), "v");
  EXPECT_EQ(Lookup("went", kWordFormTail), "<none>");
  EXPECT_EQ(Lookup("mice"), "mouse");
  EXPECT_EQ(lastGender, "r");
  EXPECT_EQ(Lookup("wen"), "<none>");  // only an exact hit counts
  EXPECT_EQ(Lookup("zzz"), "<none>");
  EXPECT_EQ(Lookup(""), "<none>");
  forms.UnloadWordForms();
  EXPECT_FALSE(forms.WordFormsLoaded());
  EXPECT_EQ(Lookup("went"), "<none>");
}

TEST_F(WordFormTableTest, TableWithPointerColumn) {
  test::PointerFile dat;
  const std::string go = dat.Add("go<v>");
  test::MakeTable(dir / "COR4DE.DBF", dir / "COR4DE.CDX", "ORIG C 20,GRAM C 5",
                  {{"ging", go}, {"leer", ""}, {"kaputt", "\x7F\x7F\x7F\x7F\x7F"}});
  dat.Write(dir / "COR4DE.DAT");
  forms.SetFolder(dir.path());
  ASSERT_TRUE(forms.LoadWordForms(context, 3));
  EXPECT_EQ(Lookup("ging"), "go");
  EXPECT_EQ(Lookup("leer"), "<none>");    // empty GRAM and no TRANSL
  EXPECT_EQ(Lookup("kaputt"), "<none>");  // pointer past the end of the file
}

TEST_F(WordFormTableTest, RefusedTablesFallBackToTheFlatFile) {
  test::MakeTable(dir / "COR4EN.DBF", dir / "COR4EN.CDX", "ORIG C 20,TRANSL C 20,GRAM C 5",
                  {{"went", "go", ""}});
  test::WriteFile(dir / "COR.EN", "went \\\\flat<v>\n");
  forms.SetFolder(dir.path());
  ASSERT_TRUE(forms.LoadWordForms(context, 2));
  EXPECT_FALSE(forms.TableLoaded());
  EXPECT_EQ(Lookup("went"), "flat");
}

TEST_F(WordFormTableTest, ADamagedTableIsNamedQuietlyAndItsFormsAreOff) {
  RecordingMessageSink messages;
  SetMessages(&messages);
  const struct {
    const char* file;
    bool truncate;  // cut to 40 bytes, else overwritten with garbage
  } cases[] = {{"COR4EN.DBF", false}, {"COR4EN.DBF", true}, {"COR4EN.CDX", false}};
  for (const auto& c : cases) {
    test::MakeTable(dir / "COR4EN.DBF", dir / "COR4EN.CDX", "ORIG C 20,TRANSL C 40", {{"went", "go"}});
    if (c.truncate)
      std::filesystem::resize_file(dir / c.file, 40);
    else
      test::WriteFile(dir / c.file, std::string(700, 'Z'));
    forms.SetFolder(dir.path());
    messages.entries.clear();
    EXPECT_FALSE(forms.LoadWordForms(context, 2)) << c.file;
    EXPECT_EQ(std::filesystem::path(forms.DamagedFile()).filename(), c.file);
    EXPECT_EQ(Lookup("went"), "<none>") << c.file;
    EXPECT_TRUE(messages.entries.empty()) << c.file << ": no message box";
    EXPECT_EQ(context.errorCode, 0);
    forms.UnloadWordForms();
    std::filesystem::remove(dir / "COR4EN.DBF");
    std::filesystem::remove(dir / "COR4EN.CDX");
  }
  SetMessages(nullptr);
  EXPECT_FALSE(forms.LoadWordForms(context, 2));
  EXPECT_TRUE(forms.DamagedFile().empty());  // a missing table is no damage
}

TEST_F(WordFormTableTest, EnglishNamesAreTheFallbackForOtherLanguages) {
  test::WriteFile(dir / "COR.EN", "went\\\\go\n");
  forms.SetFolder(dir.path());
  ASSERT_TRUE(forms.LoadWordForms(context, 5));  // Italian: no files of its own
  EXPECT_EQ(Lookup("went"), "go");
  std::filesystem::remove(dir / "COR.EN");
  EXPECT_FALSE(forms.LoadWordForms(context, 2));
  EXPECT_FALSE(forms.WordFormsLoaded());
}

TEST_F(WordFormTableTest, AReadOnlyCopyInTheCurrentFolderComesFirst) {
  test::ScratchDir here;
  test::MakeTable(dir / "COR4EN.DBF", dir / "COR4EN.CDX", "ORIG C 20,TRANSL C 20", {{"went", "program"}});
  test::MakeTable(here / "COR4EN.DBF", here / "COR4EN.CDX", "ORIG C 20,TRANSL C 20", {{"went", "local"}});
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(here.path());
  forms.SetFolder(dir.path());
  ASSERT_TRUE(forms.LoadWordForms(context, 2));
  EXPECT_EQ(Lookup("went"), "program");  // the local copy is writable: not used
  if (::geteuid() != 0) {
    std::filesystem::permissions(here / "COR4EN.DBF", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    ASSERT_TRUE(forms.LoadWordForms(context, 2));
    EXPECT_EQ(Lookup("went"), "local");
  }
  forms.UnloadWordForms();
  std::filesystem::current_path(previous);
}

}  // namespace
}  // namespace vokra
