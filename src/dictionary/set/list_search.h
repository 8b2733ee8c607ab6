#pragma once
// The searches that build result lists from the whole set: the list search
// (every pair whose headword contains a text), the search by word type (the
// same, limited to a list of type codes) and the ordering of their results.
// The results window shows what they find; the main window keeps the
// results per text and direction so that asking again shows them at once.
#include <functional>
#include <string>
#include <vector>

#include "dictionary/set/dict_engine.h"

namespace vokra {

// A pair of a result list and the record it was read from (0: none, as
// for the separator of the generated list).
struct ResultRow {
  WordPair pair;
  long record = 0;
};

// Reads the engine's current pair into a row, texts without trailing
// blanks.
bool ReadResultRow(CDictEngine& engine, ResultRow* row);

// What results are ordered by: the headword and the translation as
// alphabet codes of their sides, so that byte order is dictionary order.
struct SortEntry {
  int index = 0;  // into the rows the entry stands for
  std::string first, second;
  long record = 0;
};

SortEntry SortEntryOf(const ResultRow& row, int direction, int index);
// Compares first keys, then second keys, byte by byte (unsigned); with
// `length` > 0 only the first `length` bytes of each key count ("SORTLISTNUM").
int CompareSortEntries(const SortEntry& a, const SortEntry& b, int length);
// Shell sort with the gaps 1, 4, 13, 40, ...; equal entries may change places.
void SortResults(std::vector<SortEntry>& entries, int length);

// How a list search runs. A text of blanks only asks for nothing (no
// search); with a type list the text may be empty: every pair of those
// types is found.
struct ListSearchRequest {
  std::string text;          // as typed, single-byte; a leading blank: word starts
  bool byType = false;       // search by word type
  std::string typeList;      // for byType: the type codes allowed (empty: any)
  long limit = 1000;         // "NUMLIST"
  int sortLength = 0;        // "SORTLISTNUM"
};

// True when the request asks for something a scan can look for.
bool HasSomethingToFind(const ListSearchRequest& request);

// Told the number of matches so far after each match.
using MatchCount = std::function<void(long found)>;

// Scans the open set from its first record (Escape through the engine's
// pump ends the scan, keeping what was found), reads the matching pairs and
// returns them in sorted order. Leaves the engine on the record it was on.
std::vector<ResultRow> RunListSearch(CDictEngine& engine, const ListSearchRequest& request,
                                     const ScanProgress& progress = {}, const MatchCount& found = {});

// The type list the word-type dialog yields: the typed codes without
// repeats (also what is stored as "Types"), then " U" and the codes 32..47
// and 122..254 (first box) or "U" (second box), then the digits and the
// letters a..z (third box); every code followed by its lower-case form when
// that differs.
struct WordTypeChoice {
  std::string typed;
  bool check1 = false, check2 = false, check3 = false;
};
std::string WithoutRepeats(const std::string& text);
std::string WordTypeList(const WordTypeChoice& choice);

// A result list kept for showing again: what built it (the kind of search,
// the text and the direction), its rows and the row the results window
// stood on when it last closed.
class StoredResults {
 public:
  // True when the same kind of search for the same text and direction
  // built the rows and they are not empty.
  bool Matches(int kind, const std::string& text, int direction) const {
    return kind == kind_ && text == text_ && direction == direction_ && !rows_.empty();
  }
  // Forgets the rows and notes what builds the next ones.
  void Restart(int kind, const std::string& text, int direction) {
    kind_ = kind;
    text_ = text;
    direction_ = direction;
    rows_.clear();
    rememberedRow_ = 0;
  }
  void Forget() { Restart(0, {}, 0); }
  void SetRows(std::vector<ResultRow> rows) { rows_ = std::move(rows); }
  const std::vector<ResultRow>& Rows() const { return rows_; }
  int Kind() const { return kind_; }
  const std::string& Text() const { return text_; }
  int RememberedRow() const { return rememberedRow_; }
  void SetRememberedRow(int row) { rememberedRow_ = row; }

 private:
  int kind_ = 0;
  std::string text_;
  int direction_ = 0;
  std::vector<ResultRow> rows_;
  int rememberedRow_ = 0;
};

// The kinds of search a StoredResults names.
enum SearchKind { kNoSearch = 0, kListSearch = 1, kTypeSearch = 2, kGeneratedList = 3 };

}  // namespace vokra
