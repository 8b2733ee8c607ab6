#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "dictionary/forms/cor_grm.h"
#include "dictionary/forms/phonetic.h"
#include "dictionary/forms/text_pointer.h"
#include "dictionary/forms/pronunciation_line_builder.h"
#include "english_heteronyms.h"
#include "espeak_ipa.h"
#include "grammar_writer.h"
#include "pointer_data_file.h"
#include "support/fixtures.h"
#include "text/codepage.h"
#include "text/language.h"

namespace vokra::make {
namespace {

std::string Cp(const std::string& utf8) { return FromUtf8(utf8, CodePage::Cp1250); }

std::string Phonetic(const std::string& ipa) {
  std::string bytes;
  EXPECT_TRUE(IpaToPhonetic(ipa, &bytes)) << ipa;
  return bytes;
}

// English as the current language for the line builder, restored afterwards.
class English {
 public:
  English() : saved_(LanguageNumber()) { SetLanguageNumber(2); }
  ~English() { SetLanguageNumber(saved_); }

 private:
  int saved_;
};

// Writes the grammar files of some headwords and opens them the way the
// program does.
class GrammarFiles {
 public:
  GrammarFiles(const std::vector<std::string>& headwords, const IpaSource& ipaOf)
      : files_(GrammarFilesIn(dir_.path().string(), "EN")), line_(grammar_) {
    words_ = HeadwordWords(headwords);
    result_ = WriteGrammarTable(files_, words_, ipaOf, nullptr);
    verify_ = VerifyGrammarTable(files_, words_, ipaOf);
    context_.init();
    opened_ = grammar_.OpenGrammar(context_, files_.table, files_.index);
    line_.SetFiles({files_.pronunciations, {}});
  }
  const GrammarWriteResult& result() const { return result_; }
  const std::string& verify() const { return verify_; }
  bool opened() const { return opened_; }
  const std::vector<std::string>& words() const { return words_; }
  std::string Line(const std::string& phrase) {
    std::string line;
    bool found = false;
    EXPECT_EQ(line_.PronunciationLine(phrase, "", &line, &found), 1);
    return line;
  }
  std::string DataFile() const {
    std::ifstream in(files_.pronunciations, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

 private:
  test::ScratchDir dir_;
  GrammarFilesOut files_;
  std::vector<std::string> words_;
  GrammarWriteResult result_;
  std::string verify_;
  DbContext context_;
  CCorGrm grammar_;
  PronunciationLineBuilder line_;
  bool opened_ = false;
};

const std::map<std::string, std::string> kIpa = {
    {"Polish", "pˈoʊlɪʃ"}, {"polish", "pˈɑːlɪʃ"}, {"dog", "dˈɑːɡ"},     {"apple", "ˈæpəl"},
    {"the", "ðə"},         {"informal", "ɪnfˈɔːɹməl"}, {"hot-dog", "hˈɑːtdɑːɡ"},
    {"xhosa", "ˈǃʰoːsa"},   // the click U+01C3 has no phonetic byte
};

std::string FakeIpa(const std::string& word) {
  auto at = kIpa.find(word);
  return at == kIpa.end() ? std::string() : at->second;
}

TEST(GrammarFiles, HeadwordsGiveOneRowPerWord) {
  EXPECT_EQ(HeadwordWords({Cp("dog (informal)"), "the apple", "Polish", "polish", "apple, dog.", "  "}),
            (std::vector<std::string>{"(informal)", "Polish", "apple", "dog", "polish", "the"}));
  const std::pair<const char*, const char*> parts[] = {
      {"(informal)", "informal"}, {"\"dog\"", "dog"}, {"rock'n'roll", "rock'n'roll"},
      {"24/7", "24/7"}, {"--", ""}, {"žena", "žena"}};
  for (const auto& [word, part] : parts) EXPECT_EQ(PronouncedPart(Cp(word)), Cp(part)) << word;
}

TEST(GrammarFiles, LineIsBuiltFromTheWrittenFiles) {
  English english;
  GrammarFiles files({"Polish", "polish", Cp("dog (informal)"), "the apple", "xyzzy", "hot-dog",
                      "xhosa"},
                     FakeIpa);
  ASSERT_EQ(files.result().error, "");
  EXPECT_EQ(files.verify(), "");
  ASSERT_TRUE(files.opened());
  EXPECT_EQ(files.result().rows, 8);          // every word but "xyzzy"
  EXPECT_EQ(files.result().unpronounced, 1);
  EXPECT_EQ(files.result().approximated, 1);  // "xhosa"

  const std::string polish = Phonetic("pˈoʊlɪʃ"), lower = Phonetic("pˈɑːlɪʃ"),
                    dog = Phonetic("dˈɑːɡ"), apple = Phonetic("ˈæpəl");
  EXPECT_EQ(files.Line("Polish"), " [" + polish + "]");
  EXPECT_EQ(files.Line("polish"), " [" + lower + "]");
  EXPECT_EQ(files.Line("Polish dog"), " [" + polish + " " + dog + "]");
  EXPECT_EQ(files.Line("dog (informal)"), " [" + dog + " " + Phonetic("ɪnfˈɔːɹməl") + "]");
  EXPECT_EQ(files.Line("the apple"), " [\xF7i: " + apple + "]");
  EXPECT_EQ(files.Line("hot-dog"), " [" + Phonetic("hˈɑːtdɑːɡ") + "]");
  // A capital the table does not hold: the line builder lowers it.
  EXPECT_EQ(files.Line("Dog"), " [" + dog + "]");
  EXPECT_EQ(files.Line("xyzzy"), "");
  EXPECT_EQ(PhoneticToIpa(files.Line("xhosa")), " [ˈ?ʰoːsa]");

  // Each pronunciation is stored once; the first and the last byte of the
  // file address nothing.
  const std::string data = files.DataFile();
  ASSERT_GE(data.size(), 2u);
  EXPECT_EQ(data.front(), '\n');
  EXPECT_EQ(data.back(), '\n');
  EXPECT_EQ(data.find(dog + "\n"), data.rfind(dog + "\n"));
}

TEST(GrammarFiles, EspeakTellsPolishFromPolish) {
  EspeakIpa espeak;
  std::string error;
  if (!espeak.Open("en-us", &error)) GTEST_SKIP() << error;
  English english;
  GrammarFiles files({"Polish", "polish", "dog"}, [&](const std::string& w) { return espeak.Ipa(w); });
  ASSERT_EQ(files.verify(), "");
  const std::string upper = files.Line("Polish"), lower = files.Line("polish");
  EXPECT_EQ(upper, " [" + Phonetic(espeak.Ipa("Polish")) + "]");
  EXPECT_EQ(lower, " [" + Phonetic(espeak.Ipa("polish")) + "]");
  EXPECT_NE(upper, lower);
  EXPECT_EQ(PhoneticToIpa(files.Line("dog")).substr(0, 3), " [d");
}

// The words espeak-ng speaks differently by use get every pronunciation on
// their line; a word it speaks one way keeps its one.
TEST(GrammarFiles, HeteronymsShowEachPronunciationEspeakKnows) {
  EspeakIpa espeak;
  std::string error;
  if (!espeak.Open("en-us", &error)) GTEST_SKIP() << error;
  English english;
  const EnglishHeteronyms heteronyms([&](const std::string& w) { return espeak.Ipa(w); },
                                     {"live", "read", "wind", "lead", "walk", "can"});
  GrammarFiles files({"live", "read", "wind", "lead", "walk", "can", "dog", "live music"},
                     [&](const std::string& w) { return heteronyms.Ipa(w); });
  ASSERT_EQ(files.verify(), "");
  const struct {
    const char* headword;
    const char* line;  // IPA as shown
  } cases[] = {
      {"live", " [lˈaɪv, lˈɪv]"},       // a live show, to live
      {"read", " [ɹˈiːd, ɹˈɛd]"},  // to read, had read
      {"wind", " [wˈɪnd, wˈaɪnd]"},      // the wind, to wind
      {"lead", " [lˈiːd]"},  // espeak-ng does not know the metal
      {"walk", " [wˈɔːk]"},
      {"can", " [kˈæn]"},  // "had can" is a weak form, no second pronunciation
      {"live music", " [lˈaɪv, lˈɪv mjˈuːzɪk]"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PhoneticToIpa(files.Line(c.headword)), c.line) << c.headword;
  EXPECT_EQ(heteronyms.spokenTwoWays(), 3);
}

TEST(PointerDataFile, StoresTextsOnceBehindAddressablePointers) {
  test::ScratchDir dir;
  PointerDataFile data;
  std::string error, a, b, again, unused;
  ASSERT_TRUE(data.Create((dir / "X.DAT").string(), &error));
  ASSERT_TRUE(data.Add("alpha", &a));
  ASSERT_TRUE(data.Add(std::string(kMaxPointerLength, 'b'), &b));
  ASSERT_TRUE(data.Add("alpha", &again));
  EXPECT_EQ(again, a);
  EXPECT_FALSE(data.Add("", &unused));
  EXPECT_FALSE(data.Add(std::string(kMaxPointerLength + 1, 'c'), &unused));
  EXPECT_FALSE(data.Add(std::string("a\0b", 3), &unused));
  EXPECT_EQ(data.texts(), 2);
  ASSERT_TRUE(data.Close(&error));

  TextPointer pa;
  ASSERT_TRUE(DecodePointer(a, &pa));
  EXPECT_EQ(pa.offset, 1);
  EXPECT_EQ(ReadPointerTarget(dir / "X.DAT", a), "alpha");
  EXPECT_EQ(ReadPointerTarget(dir / "X.DAT", b), std::string(kMaxPointerLength, 'b'));
  EXPECT_EQ(static_cast<std::int64_t>(std::filesystem::file_size(dir / "X.DAT")), data.size());
}

}  // namespace
}  // namespace vokra::make
