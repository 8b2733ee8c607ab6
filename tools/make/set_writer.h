#pragma once
// Writes a dictionary set (main table, continuation table, forward and
// reverse index) from word pairs, through the dictionary engine's own pair
// writer so that every split, capital flag and key is what the program
// itself would write.
//
// Main table ENCZ.DBF: ANGL C20, CSKY C20, RSTA C2, POZA C1, RSTC C2, POZC C1,
// LOUP C1, TYPE C1, CLEN C40, CIND C1; record 1 is the control record.
// Continuation table ENCZ2.DBF: PART C222; record 1 holds the deleted-pair
// counter. Indexes ENCZ.CDX (tag ANGL) and CZEN.CDX (tag CSKY), built in bulk
// after the pairs are written.
#include <functional>
#include <string>
#include <vector>

#include "freedict_pairs.h"

namespace vokra::make {

struct SetWriteResult {
  long pairs = 0;
  long refused = 0;  // pairs the engine would not store (too long)
  std::string error;  // empty on success
};

// pairs: UTF-8, in record order. setPath: ".../ENCZ.DBF" (the name gives the
// languages). strengths: one per pair, or empty. The records that share a
// Czech headword (the same CSKY text) are numbered in CIND strongest first,
// ties (and all records when strengths is empty) in record order.
// progress(done) is called now and then.
SetWriteResult WriteDictionarySet(const std::string& setPath, const std::vector<WordPair>& pairs,
                                  const std::vector<double>& strengths,
                                  const std::function<void(long done)>& progress);

}  // namespace vokra::make
