#pragma once
// The phrase data of a dictionary set, made from its multi-word pairs:
//   phrase tables  CS<xx>TCX, <xx>CSTCX (+ .CDX), CS<xx>TCX2, <xx>CSTCX2,
//                  <xx>TCX70 (.DBF), written by the program's table writer;
//   corpora        <set>.TCX and its swapped name (ENCZ.TCX, CZEN.TCX);
//   synonyms       SYNON.DBF with SYNON1.CDX and SYNON2.CDX, from a MyThes
//                  thesaurus of the home language, keeping the groups whose
//                  words are home-side headwords of the set.
// Everything written is read back through the program's readers: every
// index is checked, a spread of the phrases is searched in the tables in
// both directions, and every corpus link is followed.
#include <filesystem>
#include <string>
#include <vector>

#include "freedict_pairs.h"

namespace vokra::make {

struct PhraseDataResult {
  long sentencePairs = 0;
  long corpusRecords = 0;
  long thesaurusGroups = 0;  // groups of the thesaurus before filtering
  long synonymGroups = 0;
  long synonymRows = 0;
  long phrasesSearched = 0;  // sample searched back in both directions
  std::vector<std::string> files;  // paths written
  std::string error;               // empty on success
};

// setName: the set's file name ("ENCZ.DBF"); its first two characters are
// the foreign language's code. samples: how many phrases are searched back.
// An empty thesaurusPath writes no synonym table (the one of the folder is
// shared by every set).
PhraseDataResult WritePhraseData(const std::filesystem::path& folder, const std::string& setName,
                                 const std::vector<WordPair>& pairs,
                                 const std::string& thesaurusPath, long samples = 300);

}  // namespace vokra::make
