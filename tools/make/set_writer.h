#pragma once
// Writes a dictionary set (main table, continuation table, forward and
// reverse index) from word pairs. Each pair is split by the dictionary
// engine itself (alphabet codes, capital flags, column heads and rests), so
// the records are those the program's own pair writer stores; they are
// appended in order without locks or per-record writes (nobody else has the
// new files open), rests packed into continuation records as the engine
// packs them, and each index is built once at the end.
//
// Main table ENCZ.DBF: ANGL C20, CSKY C20, RSTA C2, POZA C1, RSTC C2, POZC C1,
// LOUP C1, TYPE C1, CLEN C40, CIND C1; record 1 is the control record.
// Continuation table ENCZ2.DBF: PART C222; record 1 holds the deleted-pair
// counter. Indexes ENCZ.CDX (tag ANGL) and CZEN.CDX (tag CSKY).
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
