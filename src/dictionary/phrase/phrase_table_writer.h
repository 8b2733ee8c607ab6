#pragma once
// Writes the phrase tables of a language from sentence pairs: the sentence
// table, and for each side the word index and its postings. Used by the
// dictionary maker, and by tests and benchmarks to build their tables.
//
// Layout written: every pair starts a new sentence record (VETA, 78
// characters): foreign sentence, byte 1, home sentence, byte 2, then blanks
// to the end of the record, so the reader never mistakes the end of one
// pair for the start of the next. Words are the pieces between blanks and
// the query separators, case kept.
#include <filesystem>
#include <string>
#include <vector>

#include "storage/db_table.h"

namespace vokra {

struct SentencePair {
  std::string foreign;
  std::string home;
  bool marked = false;  // sentence class shown in its own colour (BARVA)
};

constexpr int kSentenceColumnWidth = 78;
constexpr int kWordColumnWidth = 30;

// xx: the language's two-letter code ("EN"). Returns 0 or a negative error.
int WritePhraseTables(DbContext& context, const std::filesystem::path& folder,
                      const std::string& xx, const std::vector<SentencePair>& pairs);

}  // namespace vokra
