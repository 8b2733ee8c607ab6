// The spelling check: the word scanner, the rules that pass words, the
// replacements of one field, suggestions from the dictionaries vokra-make
// made, and the user dictionary across restarts.
#include <gtest/gtest.h>

#include <fstream>

#include "editing/field_checker.h"
#include "editing/spell_dictionary.h"
#include "spell_test_support.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

using test::Cp;

std::vector<std::string> Words(const std::string& text) {
  LetterClass letters;
  std::vector<std::string> words;
  size_t position = 0;
  while (auto word = NextWord(text, position, letters)) {
    words.push_back(text.substr(word->start, word->length()));
    position = word->end;
  }
  return words;
}

TEST(WordScanner, WordsApostrophesDigitsAndBackslashes) {
  struct Case {
    std::string text;
    std::vector<std::string> words;
  } cases[] = {
      {"", {}},
      {"  ,; ", {}},
      {"dog", {"dog"}},
      {"don't stop", {"don't", "stop"}},
      {"dogs' toys", {"dogs", "toys"}},           // a final apostrophe is not part of the word
      {"'quoted'", {"quoted"}},
      {"abc123 x2y", {"abc123", "x2y"}},           // digits inside a word belong to it
      {"2nd", {"nd"}},                             // a word starts with a letter
      {"stop \\here and", {"stop"}},               // a backslash before the next word ends the field
      {"\\here and", {}},
      {"_private a_b", {"_private", "a", "_b"}},
      {Cp("žluťoučký kůň"), {Cp("žluťoučký"), Cp("kůň")}},
      {"(to) run/walk", {"to", "run", "walk"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Words(c.text), c.words) << c.text;

  // From inside a word: that word, from its start.
  const auto word = NextWord("big dog", 5, LetterClass());
  ASSERT_TRUE(word);
  EXPECT_EQ(word->start, 4u);
  EXPECT_EQ(word->end, 7u);
  // Starting on a word after a backslash: that word is passed over.
  const auto after = NextWord("a \\skip this", 3, LetterClass());
  ASSERT_TRUE(after);
  EXPECT_EQ(after->start, 8u);
}

TEST(LetterClass, CodePageLetters) {
  LetterClass cp1250;
  EXPECT_TRUE(cp1250.IsLetter(Cp("ř")[0]));
  EXPECT_TRUE(cp1250.IsCapital(Cp("Ř")[0]));
  EXPECT_FALSE(cp1250.IsCapital(Cp("ř")[0]));
  EXPECT_FALSE(cp1250.IsLetter(Cp("§")[0]));
  EXPECT_FALSE(cp1250.IsLetter('1'));
  LetterClass cp1251(CodePage::Cp1251);
  const std::string zh = FromUtf8("Ж", CodePage::Cp1251);
  EXPECT_TRUE(cp1251.IsLetter(zh[0]));
  EXPECT_TRUE(cp1251.IsCapital(zh[0]));
}

class TinyDictionary : public ::testing::Test {
 protected:
  void SetUp() override {
    files_ = test::WriteTinyDictionary(dir_.path(), "ENCZ", {"the", "big", "dog", "cat", "runs", "kůň"});
    dictionary_ = SpellDictionary::Load(files_, CodePage::Cp1250);
    ASSERT_TRUE(dictionary_);
  }
  // The unknown words of a text, the way the Spell dialog meets them.
  std::vector<std::string> Unknown(const std::string& text, SpellOptions options = {}) {
    FieldChecker checker(*dictionary_, options, text);
    std::vector<std::string> found;
    while (checker.FindNextMisspelled()) found.push_back(checker.CurrentWord());
    return found;
  }
  test::ScratchDir dir_;
  SpellingFiles files_;
  std::unique_ptr<SpellDictionary> dictionary_;
};

TEST_F(TinyDictionary, RulesThatPassWords) {
  EXPECT_EQ(Unknown("the big dgo runs"), std::vector<std::string>{"dgo"});
  EXPECT_EQ(Unknown(Cp("kůň a kun")), (std::vector<std::string>{"a", "kun"}));
  EXPECT_EQ(Unknown("_private dog"), std::vector<std::string>{});
  EXPECT_EQ(Unknown(std::string(64, 'x') + " dog"), std::vector<std::string>{});
  EXPECT_EQ(Unknown(std::string(63, 'x')), std::vector<std::string>{std::string(63, 'x')});

  SpellOptions strict;
  strict.ignoreUppercase = strict.ignoreNumbers = false;
  EXPECT_EQ(Unknown("NATO abc123", strict), (std::vector<std::string>{"NATO", "abc123"}));
  SpellOptions lenient;  // both options on (the default)
  EXPECT_EQ(Unknown("NATO abc123", lenient), std::vector<std::string>{});
  EXPECT_EQ(Unknown("Dog"), std::vector<std::string>{});  // a capital first letter
}

TEST_F(TinyDictionary, ChangeAllReplacesLaterOccurrencesOfTheField) {
  FieldChecker checker(*dictionary_, {}, "dgo and dgo, the dgo", 0);
  ASSERT_TRUE(checker.FindNextMisspelled());
  EXPECT_EQ(checker.CurrentWord(), "dgo");
  ASSERT_TRUE(checker.ChangeAll("dog"));
  ASSERT_TRUE(checker.FindNextMisspelled());
  EXPECT_EQ(checker.CurrentWord(), "and");
  checker.Change("the");
  EXPECT_FALSE(checker.FindNextMisspelled());
  EXPECT_EQ(checker.Text(), "dog the dog, the dog");

  // The replacement lasts for this field only.
  FieldChecker next(*dictionary_, {}, "dgo");
  EXPECT_TRUE(next.FindNextMisspelled());
}

TEST_F(TinyDictionary, ReplacementsThatOverflowTheFieldAreRefused) {
  FieldChecker checker(*dictionary_, {}, "dgo cat", 8);
  ASSERT_TRUE(checker.FindNextMisspelled());
  EXPECT_FALSE(checker.Change("doggies"));  // 11 characters > 8
  EXPECT_EQ(checker.Text(), "dgo cat");
  EXPECT_TRUE(checker.Change("dog"));
  EXPECT_EQ(checker.Text(), "dog cat");
}

TEST_F(TinyDictionary, IgnoreAllHoldsForEveryFieldOfTheSession) {
  FieldChecker first(*dictionary_, {}, "Vokra");
  ASSERT_TRUE(first.FindNextMisspelled());
  first.IgnoreAll("Vokra");
  FieldChecker second(*dictionary_, {}, "the Vokra dog");
  EXPECT_FALSE(second.FindNextMisspelled());
  // A new start of the program does not know it.
  auto restarted = SpellDictionary::Load(files_, CodePage::Cp1250);
  EXPECT_FALSE(restarted->IsCorrect("Vokra"));
}

TEST_F(TinyDictionary, AddedWordsLiveInTheUserDictionaryAcrossRestarts) {
  EXPECT_FALSE(std::filesystem::exists(files_.userDictionary));
  EXPECT_EQ(files_.userDictionary.parent_path(), dir_.path());  // beside the .DIC, which is writable
  ASSERT_TRUE(dictionary_->Add(Cp("žirafa")));
  ASSERT_TRUE(dictionary_->Add("vokra"));
  EXPECT_TRUE(dictionary_->IsCorrect(Cp("žirafa")));
  std::ifstream in(files_.userDictionary);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "žirafa");  // UTF-8, one word a line

  const SpellingFiles again = LocateSpellingFiles("ENCZ", {dir_.path()}, dir_ / "user");
  auto restarted = SpellDictionary::Load(again, CodePage::Cp1250);
  ASSERT_TRUE(restarted);
  EXPECT_TRUE(restarted->IsCorrect(Cp("žirafa")));
  EXPECT_TRUE(restarted->IsCorrect("vokra"));
  EXPECT_TRUE(restarted->IsCorrect("Vokra"));
}

TEST_F(TinyDictionary, UserDictionaryThatCannotBeWritten) {
  // Its folder would have to be made inside a regular file.
  std::ofstream(dir_ / "plainfile") << "x";
  SpellingFiles files = files_;
  files.userDictionary = dir_.path() / "plainfile" / "ENCZ.USD";
  auto dictionary = SpellDictionary::Load(files, CodePage::Cp1250);
  EXPECT_FALSE(dictionary->Add("vokra"));
  EXPECT_TRUE(dictionary->IsCorrect("vokra"));  // still accepted until the program ends
}

TEST(SpellingFiles, FoundInTheFirstFolderHoldingThem) {
  test::ScratchDir a, b;
  test::WriteTinyDictionary(b.path(), "cz", {"pes"});
  const SpellingFiles files = LocateSpellingFiles("CZ", {a.path(), b.path()}, a / "user");
  EXPECT_EQ(files.dic, b / "cz.DIC");  // names matched regardless of case
  EXPECT_EQ(files.aff, b / "cz.AFF");
  EXPECT_EQ(files.userDictionary, b / "CZ.USD");
  EXPECT_EQ(SpellingBaseOf("ENCZ.DBF"), "ENCZ");
  EXPECT_EQ(SpellingBaseOf("ENCZ"), std::nullopt);
  EXPECT_EQ(SpellingBaseOf(".DBF"), std::nullopt);
}

TEST(SpellDictionaryFiles, MissingOrDamagedFilesTurnSpellingOff) {
  test::ScratchDir dir;
  const SpellingFiles files = test::WriteTinyDictionary(dir.path(), "CZ", {"pes"});
  ASSERT_TRUE(SpellDictionary::Load(files, CodePage::Cp1250));

  struct Damage {
    const char* name;
    const char* file;
    std::string content;
  } damages[] = {
      {"no word count", "CZ.DIC", "pes\nkočka\n"},
      {"empty dic", "CZ.DIC", ""},
      {"binary aff", "CZ.AFF", std::string("SET UTF-8\n\0\x01\x02garbage", 20)},
      {"empty aff", "CZ.AFF", ""},
  };
  for (const auto& d : damages) {
    test::ScratchDir damaged;
    const SpellingFiles copy = test::WriteTinyDictionary(damaged.path(), "CZ", {"pes"});
    std::ofstream(damaged / d.file, std::ios::binary | std::ios::trunc) << d.content;
    EXPECT_FALSE(SpellDictionary::Load(copy, CodePage::Cp1250)) << d.name;
  }
  std::filesystem::remove(files.aff);
  EXPECT_FALSE(SpellDictionary::Load(files, CodePage::Cp1250));
  EXPECT_FALSE(SpellDictionary::Load(LocateSpellingFiles("XX", {dir.path()}, dir / "u"), CodePage::Cp1250));
}

// The dictionaries vokra-make builds: CZ from hunspell-cs, ENCZ from hunspell-en-us.
TEST(MadeDictionaries, MisspeltCzechAndEnglishWordsGetSuggestions) {
  test::ScratchDir dir;
  struct Case {
    const char* base;
    std::string text, misspelt, expected;
  } cases[] = {
      {"CZ", Cp("Žluťoučký kůň úpěl ďábelské ódy, ale kočkaa spala."), Cp("kočkaa"), Cp("kočka")},
      {"ENCZ", "The quick brown fox jumpd over the lazy dog.", "jumpd", "jumped"},
  };
  for (const auto& c : cases) {
    const auto files = test::CopyMadeDictionary(c.base, dir.path());
    if (!files) GTEST_SKIP() << "no spelling files made by vokra-make";
    auto dictionary = SpellDictionary::Load(*files, CodePage::Cp1250);
    ASSERT_TRUE(dictionary) << c.base;
    FieldChecker checker(*dictionary, {}, c.text);
    ASSERT_TRUE(checker.FindNextMisspelled()) << c.base;
    EXPECT_EQ(checker.CurrentWord(), c.misspelt);
    const auto suggestions = checker.Suggestions();
    ASSERT_FALSE(suggestions.empty());
    EXPECT_LE(suggestions.size(), 10u);
    EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), c.expected), suggestions.end()) << c.base;
    EXPECT_FALSE(checker.FindNextMisspelled()) << c.base;
  }
}

}  // namespace
}  // namespace vokra
