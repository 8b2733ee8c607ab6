#pragma once
// Writes the grammar table of a language and its pronunciation file, from
// which the program builds the pronunciation line of an entry:
//
//   GRAM + code .DBF  ORIG C n (a word as it stands in the headwords, capitals
//                     kept: "Polish" and "polish" are two rows), GRAM C 5 (a
//                     pointer into the pronunciation file);
//   GRAM + code .CDX  tag ORIG on ORIG;
//   PRON + code .DAT  the pronunciations in phonetic bytes
//                     (dictionary/phonetic.h), each stored once.
//
// The line is built word by word, so the table lists single words: every
// blank-separated word of every headword, after the punctuation the line
// builder ignores (, . ? ! : ;) is blanked out. A word is pronounced without
// the brackets and quotes around it; a word with nothing to pronounce (or
// longer than kMaxGrammarWordWidth) gets no row, and the line shows it as
// it is.
#include <functional>
#include <string>
#include <vector>

namespace vokra::make {

constexpr int kMaxGrammarWordWidth = 50;

// The distinct words of the given headwords (cp1250), in byte order.
std::vector<std::string> HeadwordWords(const std::vector<std::string>& headwords);

// The part of a word that is pronounced: the word without the non-letters
// around it ("(informal)" -> "informal"); empty when no letter is left.
std::string PronouncedPart(const std::string& word);

// The IPA (UTF-8) of a word given in UTF-8; empty when none is known.
using IpaSource = std::function<std::string(const std::string& utf8Word)>;

// The pronunciation bytes of a word (cp1250): the IPA of its pronounced part
// in phonetic bytes; empty when there is none. *approximated tells whether
// a symbol had no byte (it became "?").
std::string PhoneticOf(const std::string& word, const IpaSource& ipaOf, bool* approximated);

struct GrammarWriteResult {
  long rows = 0;
  long unpronounced = 0;   // words without any IPA
  long approximated = 0;   // IPA with a symbol the phonetic bytes lack (written as "?")
  long pronunciations = 0; // distinct texts in the pronunciation file
  int wordWidth = 0;
  std::vector<std::string> files;
  std::string error;  // empty on success
};

struct GrammarFilesOut {
  std::string table, index, pronunciations;
};
// GRAMEN.DBF, GRAMEN.CDX and PRONEN.DAT in a folder for code "EN".
GrammarFilesOut GrammarFilesIn(const std::string& folder, const std::string& code);

// words: cp1250 (from HeadwordWords). progress(done) now and then.
GrammarWriteResult WriteGrammarTable(const GrammarFilesOut& files, const std::vector<std::string>& words,
                                     const IpaSource& ipaOf,
                                     const std::function<void(long done)>& progress);

// Reads the written files back through the program's grammar reader: the
// index must check, and a spread of the words (about `samples`) must find
// the pronunciation PhoneticOf gives them (or no row when it gives none).
// Empty text when all is well, else what is wrong.
std::string VerifyGrammarTable(const GrammarFilesOut& files, const std::vector<std::string>& words,
                               const IpaSource& ipaOf, long samples = 2000);

}  // namespace vokra::make
