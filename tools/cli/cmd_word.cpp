// vokra-cli word WORD [--language N]
// Prints the headword key of WORD on the Czech side and on the foreign side
// of language N (default 0), as hex bytes, and its thumb-index place:
//   czech <tab> 86 78 9c 78
//   foreign <tab> 86 78 9c 78
//   thumb <tab> 63 <tab> I
#include <cstdio>
#include <string>
#include <vector>

#include "command.h"
#include "text/alphabet.h"
#include "text/codepage.h"
#include "text/language.h"
#include "text/thumb_index.h"

namespace {

std::string HexBytes(const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    if (!out.empty()) out.push_back(' ');
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0x0F]);
  }
  return out;
}

bool ParseLanguage(const std::string& text, int& language) {
  if (text.empty() || text.size() > 2) return false;
  language = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    language = language * 10 + (c - '0');
  }
  return language < vokra::kLanguageCount;
}

int RunWord(const std::vector<std::string>& args) {
  std::string word;
  bool haveWord = false;
  int language = 0;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--language") {
      if (i + 1 >= args.size() || !ParseLanguage(args[i + 1], language)) {
        return vokra::cli::Fail("--language needs a number from 0 to 14");
      }
      ++i;
    } else if (!haveWord) {
      word = args[i];
      haveWord = true;
    } else {
      return vokra::cli::Fail("word takes one WORD");
    }
  }
  if (!haveWord || word.empty()) return vokra::cli::Fail("usage: word WORD [--language N]");

  vokra::SetLanguageNumber(language);
  const vokra::CodePage foreignPage = vokra::CodePageOfSide(language, true);
  const std::string home = vokra::FromUtf8(word, vokra::CodePage::Cp1250);
  std::string homeKey = home;
  vokra::EncodeKey(homeKey, false);
  std::string foreignKey = vokra::FromUtf8(word, foreignPage);
  vokra::EncodeKey(foreignKey, true);

  const int thumb = vokra::ThumbIndex(vokra::kThumbClassCzech, false, home);
  const std::string label = vokra::ThumbLabel(thumb, vokra::kThumbClassCzech);
  std::printf("czech\t%s\n", HexBytes(homeKey).c_str());
  std::printf("foreign\t%s\n", HexBytes(foreignKey).c_str());
  std::printf("thumb\t%d\t%s\n", thumb,
              vokra::ToUtf8(label, vokra::CodePage::Cp1250).c_str());
  return vokra::cli::kExitOk;
}

vokra::cli::CommandRegistration reg(
    "word", "word WORD [--language N]   alphabet codes and thumb-index place of a word", RunWord);

}  // namespace
