#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "companion_steps.h"
#include "dictionary/set/dict_engine.h"
#include "dictionary/forms/phonetic.h"
#include "platform/folders.h"
#include "set_writer.h"
#include "support/fixtures.h"
#include "text/codepage.h"
#include "text/text_helpers.h"

namespace vokra::make {
namespace {

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string Cp(const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); }

// The program looks for the word-form and grammar tables in its own folder.
class ProgramFolderAt {
 public:
  explicit ProgramFolderAt(const std::filesystem::path& folder) { SetProgramFolder(folder); }
  ~ProgramFolderAt() { SetProgramFolder({}); }
};

// A small set and its companion files, written the way vokra-make writes
// them, then opened by the dictionary engine as the program opens them.
TEST(CompanionFiles, EngineFindsBaseFormsAndPronunciations) {
  test::ScratchDir dir;
  std::string error;
  WriteText(dir / "en.aff", "SET UTF-8\nSFX S Y 1\nSFX S 0 s .\n");
  WriteText(dir / "en.dic", "1\ndog/S\n");
  WriteText(dir / "cs.aff", "SET UTF-8\nSFX Z Y 2\nSFX Z a ami a\nSFX Z a y a\n");
  WriteText(dir / "cs.dic", "1\nžena/Z\n");
  WriteText(dir / "irregular.txt", "went\tgo\tEN\npsa\tpes\tCZ\n");
  Sources sources;
  sources.englishAffixes.path = (dir / "en.aff").string();
  sources.englishWords.path = (dir / "en.dic").string();
  sources.czechAffixes.path = (dir / "cs.aff").string();
  sources.czechWords.path = (dir / "cs.dic").string();
  sources.irregularForms.path = (dir / "irregular.txt").string();
  const std::vector<WordPair> pairs = {
      {"dog", "pes", "N", ""}, {"go", "jít", "V", ""}, {"woman", "žena", "N", ""}};

  const std::string setPath = (dir / "ENCZ.DBF").string();
  ASSERT_EQ(WriteDictionarySet(setPath, pairs, {}, nullptr).error, "");
  ProgressBar progress(ProgressBar::Style::kLog, 4);
  // espeak-ng is one per process: the step opens and closes it itself.
  CompanionLanguage english;
  ASSERT_TRUE(EnglishCompanionLanguage(sources, &english, &error)) << error;
  if (!WriteCompanionFiles(dir.path(), sources, english, pairs, progress, &error)) {
    if (error.find("espeak") != std::string::npos) GTEST_SKIP() << error;
    FAIL() << error;
  }
  for (const char* name : {"COR4EN.DBF", "COR4EN.CDX", "COR4EN2.CDX", "GRAMEN.DBF", "GRAMEN.CDX",
                           "PRONEN.DAT", "CZ.DIC", "CZ.AFF", "ENCZ.DIC", "ENCZ.AFF"})
    EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;

  ProgramFolderAt programFolder(dir.path());
  const std::pair<int, std::pair<const char*, const char*>> cases[] = {
      {0, {"dogs", "dog"}}, {0, {"went", "go"}}, {1, {"psa", "pes"}}, {1, {"ženami", "žena"}}};
  for (const auto& [direction, typedAndBase] : cases) {
    const auto& [typed, base] = typedAndBase;
    CDictEngine engine;
    ASSERT_TRUE(engine.OpenSet("EN", setPath, direction, 0));
    EXPECT_EQ(engine.FindTyped(Cp(typed)), 0) << typed;
    std::string form;
    ASSERT_TRUE(engine.Companions().BaseForm(Cp(typed), &form)) << typed;
    EXPECT_EQ(form, Cp(base) + "*");
    EXPECT_NE(engine.FindTyped(Cp(base)), 0) << base;
    vokra::WordPair found;
    ASSERT_TRUE(engine.ReadPair(&found));
    EXPECT_EQ(TrimRight(found.headword), Cp(base));
  }

  CDictEngine engine;
  ASSERT_TRUE(engine.OpenSet("EN", setPath, 0, 0));
  std::string line;
  ASSERT_TRUE(engine.Companions().PronunciationLine("dog", "", &line));
  // espeak-ng's "dˈɑːɡ" (American English); the display writes ɡ as g.
  EXPECT_EQ(PhoneticToIpa(line), " [dˈɑːg]");
}

}  // namespace
}  // namespace vokra::make
