#include "phrase_pairs.h"

#include <set>
#include <utility>

#include "text/codepage.h"

namespace vokra::make {

namespace {

// Code page 1250 text with every byte below 0x20 blanked and the blanks
// around it trimmed.
std::string TableText(const std::string& utf8) {
  std::string text = FromUtf8(utf8, CodePage::Cp1250);
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

bool HasSeveralWords(const std::string& utf8) {
  int depth = 0, words = 0;
  bool inWord = false;
  for (char c : utf8) {
    if (c == '(') ++depth;
    const bool letter = depth == 0 && c != ' ' && c != '\t' && c != '(' && c != ')';
    if (letter && !inWord && ++words >= 2) return true;
    inWord = letter;
    if (c == ')' && depth > 0) --depth;
  }
  return false;
}

std::vector<SentencePair> MultiWordSentencePairs(const std::vector<WordPair>& pairs) {
  std::vector<SentencePair> out;
  std::set<std::pair<std::string, std::string>> seen;
  for (const WordPair& pair : pairs) {
    if (!HasSeveralWords(pair.english) && !HasSeveralWords(pair.czech)) continue;
    SentencePair sentence{TableText(pair.english), TableText(pair.czech), false};
    if (sentence.foreign.empty() || sentence.home.empty()) continue;
    if (!seen.insert({sentence.foreign, sentence.home}).second) continue;
    out.push_back(std::move(sentence));
  }
  return out;
}

}  // namespace vokra::make
