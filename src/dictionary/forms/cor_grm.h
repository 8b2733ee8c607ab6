#pragma once
// The grammar word list of an open set: which grammar entry (and so which
// pronunciation) belongs to a word. Two sources:
//   - a table (GRAMxx.DBF with its index): columns ORIG (the word, key of the
//     first tag), GRAM (a five-character pointer into the pronunciation file)
//     and optionally SOUND (a label);
//   - otherwise a text file of lines "key\value", held here as sorted
//     106-byte records, the value being a decimal offset into the grammar
//     text file (.GRM).
#include <atomic>
#include <string>

#include "storage/db_table.h"
#include "storage/record_store.h"

namespace vokra {

// LookupGrammar results.
constexpr int kGrammarNoSource = -4;   // neither source is loaded
constexpr int kGrammarTableHit = -3;   // the table holds the word: value is a pointer
constexpr int kGrammarTableMiss = -2;  // the table does not hold the word
constexpr int kGrammarTextMiss = 0;    // the text list does not hold the word
constexpr int kGrammarTextHit = 1;     // the text list holds it: value is a .GRM offset

class CCorGrm : public CRecordStore {
 public:
  // Record layout of the text source:
  //   0..3   sequence number (little-endian)
  //   4..5   spare
  //   6..55  key, zero-terminated
  //   56..105 value, zero-terminated
  static constexpr size_t kRecordSize = 106;
  static constexpr size_t kKeyOffset = 6;
  static constexpr size_t kValueOffset = 56;
  static constexpr size_t kFieldSize = 50;
  // Key and value keep at most 49 bytes so the terminating zero always fits.
  static constexpr size_t kMaxFieldText = kFieldSize - 1;

  CCorGrm();
  ~CCorGrm() override;

  // Opens the table source. The table must have ORIG and GRAM. False, with
  // nothing open, otherwise. A table and index that exist but cannot be read
  // as a grammar list are damaged: no message box, DamagedTable() names the
  // table for the window to say so.
  bool OpenGrammar(DbContext& context, const std::string& tablePath, const std::string& indexPath);
  // The table the last OpenGrammar found damaged; empty when none.
  const std::string& DamagedTable() const { return damagedTable_; }
  // Loads the text source line by line and sorts it. Stops early (keeping
  // what was read, sorted) when RequestAbort() was called. False when the
  // file cannot be opened; nothing is then loaded.
  bool LoadGrammarText(const std::string& path);
  // Releases both sources.
  void CloseGrammar();

  // The grammar entry of a word; status as the constants above.
  int LookupGrammar(const std::string& word, std::string* value, std::string* label);

  bool TableOpen() const { return table_.isOpen(); }
  bool TextLoaded() const { return textLoaded_; }

  // Asks a text load in progress to stop (checked between lines); cleared by
  // the next load.
  void RequestAbort() { abort_.store(true); }

  // Key order: bytes of the zero-terminated keys, unsigned.
  int CompareRecords(const unsigned char* a, const unsigned char* b) const override;

  // Splits one line of the text source: key before the first "\", value
  // after it (a line without "\" is a key with an empty value); both trimmed
  // of blanks and cut to kMaxFieldText bytes.
  static void SplitLine(std::string_view line, std::string* key, std::string* value);

 private:
  bool AppendLine(std::string_view line);
  void SortLoaded();

  DbTable table_;
  DbIndex index_;
  DbField orig_, gram_, sound_;
  bool textLoaded_ = false;
  std::string damagedTable_;
  std::atomic<bool> abort_{false};
};

}  // namespace vokra
