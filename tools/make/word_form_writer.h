#pragma once
// Writes the word-form table of a language, COR4 + code (COR4EN for the
// English-Czech set), in the folder the program reads it from:
//
//   COR4EN.DBF   ORIG C n (the form), and either
//                TRANSL C m (the text, "base*" or "base1*/base2*"), or
//                GRAM C 5 (a pointer into COR4EN.DAT) when some text is
//                longer than kMaxTextWidth; never both columns;
//   COR4EN.CDX   tag ORIG on ORIG: the lookup of a typed form;
//   COR4EN2.CDX  tag TRANSL on TRANSL (text layout only): the forms of a
//                base, which the phrase search walks;
//   COR4EN.DAT   the texts (pointer layout only).
//
// The column widths are those of the longest form and text; forms longer
// than kMaxFormWidth are left out (no one types them).
#include <functional>
#include <string>
#include <vector>

#include "word_form_collector.h"

namespace vokra::make {

constexpr int kMaxFormWidth = 60;
constexpr int kMaxTextWidth = 100;

struct WordFormWriteResult {
  long rows = 0;
  long longFormsLeftOut = 0;
  bool pointerLayout = false;
  int formWidth = 0;
  int textWidth = 0;  // TRANSL width, or the pointer width
  std::vector<std::string> files;  // paths written
  std::string error;              // empty on success
};

// code: the two-letter language code ("EN"). progress(done) now and then.
WordFormWriteResult WriteWordFormTable(const std::string& folder, const std::string& code,
                                       const std::vector<WordFormEntry>& entries,
                                       const std::function<void(long done)>& progress);

// Reads the written table back through the program's word-form reader and
// checks its indexes: every index must check, and a spread of the entries
// (the first, the last and about `samples` between) must give their text.
// Returns an empty text when all is well, else what is wrong.
std::string VerifyWordFormTable(const std::string& folder, const std::string& code,
                                const std::vector<WordFormEntry>& entries, long samples = 2000);

}  // namespace vokra::make
