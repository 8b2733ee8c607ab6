#pragma once
// The dictionary engine: the one open dictionary set (main table, forward and
// reverse index, continuation table), its direction, the word pairs inside
// it, and the lookups and moves over it in dictionary order.
//
// A set is named by its main table, e.g. ENCZ.DBF: the forward index is
// ENCZ.CDX (tag on ANGL, foreign headwords), the reverse index CZEN.CDX (tag
// on CSKY, Czech headwords), the continuation table ENCZ2.DBF. Headwords are
// stored as alphabet codes (text/alphabet.h) so that index order is
// dictionary order. Record 1 of the main table is a control record, never a
// word pair.
//
// Everything runs on the user-interface thread.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/set/continuation_table.h"
#include "dictionary/set/headword_copy.h"
#include "dictionary/set/homograph_group.h"
#include "dictionary/set/pair_cache.h"
#include "dictionary/set/scan_patterns.h"
#include "dictionary/set/set_companions.h"
#include "storage/db_table.h"

namespace vokra {

class Pump;

// The four texts of a word pair, headword side first.
struct WordPair {
  std::string headword, translation, type, label;
};

// "TRNLOCK" set to "on" (any case) refuses editing of every set.
bool EditingLockedByEnvironment();

class CDictEngine {
 public:
  CDictEngine();
  ~CDictEngine();
  CDictEngine(const CDictEngine&) = delete;
  CDictEngine& operator=(const CDictEngine&) = delete;

  // ---- The set ----------------------------------------------------------
  // Opens (or switches to) a set; direction 0 foreign-to-home, 1
  // home-to-foreign; tag: a letter handed back at reopening. Problems are
  // shown as message strings 15, 16, 18. True when the set is open after.
  bool OpenSet(const std::string& languageCode, const std::string& path, int direction, char tag);
  void CloseSet();
  // Reopens the same set in the other direction; whether it changed.
  bool ToggleDirection();
  bool IsOpen() const { return !path_.empty(); }
  bool IsReadOnly() const { return readOnly_; }
  // Whether pairs may be written: the set is not read-only and editing is
  // not locked by the environment (EditingLockedByEnvironment).
  bool MayBeChanged() const;
  bool IsLabelEnabled() const { return labelEnabled_; }
  // The set path and the number of pairs as decimal text: the records after
  // the control record less the deleted-pair counter, never below 0.
  void EntryCount(std::string* path, std::string* count);
  // Adds delta to the deleted-pair counter; keeps the current record.
  int AdjustDeletedCount(long delta);
  long DeletedCount();

  // ---- Pairs of the current record --------------------------------------
  // Reads the current record's pair, headword side first.
  bool ReadPair(std::string* headword, std::string* translation, std::string* type,
                std::string* label);
  bool ReadPair(WordPair* pair);
  // Replaces the current record's pair. 0, kLockedByOther (skipped), or a
  // negative code; nothing is written when the texts cannot be stored.
  int WritePair(const std::string& headword, const std::string& translation,
                const std::string& type, const std::string& label);
  // A pair as this set stores it: each side's column text and the rest that
  // goes to the continuation table as a chunk (empty: none), and the LOUP
  // capitals flag. 0, or kPairTooLong when a side cannot be stored. For
  // writers that place a new set's records themselves (the maker).
  struct StoredPair {
    std::string foreignHead, foreignRest, homeHead, homeRest, capitals;
  };
  int SplitForStorage(const std::string& headword, const std::string& translation, StoredPair* out) const;
  // Marks the current record deleted and counts it in the deleted-pair
  // counter (AdjustDeletedCount(1)); callers do not adjust the counter
  // themselves. 0 (also for a record already deleted), kLockedByOther, or a
  // negative code; on failure the record and the counter stay as they were.
  int DeletePair();
  // Recalls a deleted record and takes it off the counter (-1). True when
  // the record is a pair record again (also when it was not deleted); false
  // for a number outside the table or when a write failed, the record and
  // the counter then as they were.
  bool UndeletePair(long recordNumber);
  // UndeletePair with the reason of a failure: 0, kNoSuchRecord (outside the
  // table), kLockedByOther (the record or the counter is held by another
  // process), kNoSetOpen or another negative code of a write that failed.
  int RecallPair(long recordNumber);

  // ---- Lookup ------------------------------------------------------------
  void FindWord(const std::string& text);
  // 1 when a headword beginning with the whole typed text was found.
  int FindTyped(const std::string& text);
  int SeekKey(const std::string& key);

  // ---- Moves -------------------------------------------------------------
  int Skip(long n);
  void GoRecord(long n);
  long CurrentRecord() const;
  long RecordCount() const;
  void GoTop();
  void GoBottom();
  double Position() const;
  int GoRecordInGroup(long n);
  void GroupFirst();

  // ---- Editing helpers ---------------------------------------------------
  // Appends a copy of the current pair (only its headword without keepRest)
  // with a new headword (empty: the old one; "\x01": none) and makes it
  // current. 0, or the failure; texts the set cannot store are refused
  // before anything is appended, and a record whose write failed later is
  // left deleted (and counted), never as a visible blank pair.
  int InsertPairAfter(bool keepRest, const std::string& headword);
  // Exchanges the places of two entries with the same headword: 1 when done,
  // 0 when the headwords differ or a record is out of range, else the code of
  // the write that failed (kLockedByOther or a negative code), both records
  // then left as they were.
  int SwapPairs(long recordA, long recordB);

  // ---- Scans -------------------------------------------------------------
  void ScanBegin();
  void ScanEnd();
  long ScanRecordNumber() const;
  int ScanForText(bool fromStart, const ScanPatterns& patterns, const ScanProgress& progress);
  int ScanForTyped(bool fromStart, const ScanPatterns& patterns, const std::string& typeList,
                   const ScanProgress& progress);
  // Off: scans read the table itself instead of the headword copy (to
  // compare the two).
  void UseHeadwordCopies(bool on) { useHeadwordCopies_ = on; }
  // Where Escape is polled during scans (not owned; null: never interrupted).
  void SetPump(Pump* pump) { pump_ = pump; }
  // Told (0 to 100 percent) while OpenSet rebuilds an index that a writer
  // killed in the middle of a change left half updated, so that the program
  // can show a progress window; the rebuild cannot be interrupted.
  void SetRebuildProgress(ScanProgress progress) { rebuildProgress_ = std::move(progress); }

  // ---- State -------------------------------------------------------------
  int Direction() const { return direction_; }
  char Tag() const { return tag_; }
  const std::string& Path() const { return path_; }
  int LanguageNumber() const { return languageNumber_; }
  bool HasContinuation() const { return continuation_.isOpen(); }
  bool HasLoup() const { return loup_.valid(); }
  bool HasType() const { return type_.valid(); }
  bool HasLabel() const { return clen_.valid(); }
  int StepLimit() const { return stepLimit_; }
  // Case-folding mode of the similar-word search: LOUP, limit active, L = 0.
  bool CaseFolding() const { return loup_.valid() && limitActive_ && stepLimit_ == 0; }
  DbContext& Context() { return context_; }
  DbTable& MainTable() { return main_; }
  vokra::SetCompanions& Companions() { return *companions_; }
  // Replaces the companions (null: the default ones).
  void ReplaceCompanions(std::unique_ptr<vokra::SetCompanions> companions);

  // The index files of the set whose main table is at path (ENCZ.DBF:
  // ENCZ.CDX and CZEN.CDX), and the tag each holds ("ANGL=ANGL" for
  // direction 0, "CSKY=CSKY" for direction 1, as DbIndex::create takes it).
  std::string ForwardIndexPath(const std::string& path) const;
  std::string ReverseIndexPath(const std::string& path) const;
  // The index file the last OpenSet could not open (message 18); empty
  // when no index failed.
  const std::string& FailedIndex() const { return failedIndex_; }
  static const char* IndexTags(int direction) { return direction == 0 ? "ANGL=ANGL" : "CSKY=CSKY"; }

 private:
  bool OpenFiles(const std::string& path);
  bool OpenIndex(const std::string& path, int direction, DbIndex* index, bool required, bool mayRebuild);
  void CloseFiles();
  void ReadSearchSettings();
  void SelectDirectionTag();
  GrammarFiles GrammarFilesFor(const std::string& path) const;

  // Pairs.
  // The two sides as the record stores them: alphabet codes, first letters
  // lowered, and the LOUP capitals flag.
  struct EncodedPair {
    std::string foreign, home, capitals;
  };
  int EncodePair(const std::string& headword, const std::string& translation, EncodedPair* out) const;
  std::string_view StoredHeadwordColumn();
  bool JoinRestInto(std::string_view head, std::string_view pointer, char position, std::string* text);
  bool StoredSideWithRest(DbField& column, DbField& pointer, DbField& position, std::string* text);
  bool DecodePair(std::string* foreign, std::string* home, std::string* type, std::string* label);
  int WriteRest(const std::string& rest, DbField& pointer, DbField& position, std::string* pointerText,
                std::string* positionText);
  bool ForeignHeadwords() const { return direction_ == 0; }
  char CapitalClassOf(std::string& text) const;
  int ColumnWidth(const DbField& field) const;

  // Editing.
  struct SwapEntry {
    long record;
    WordPair pair;
    std::string order, capitals;  // CIND and LOUP as read
  };
  // Writes `from` into `record` as SwapPairs moves it; 0 or the failure.
  int PutEntry(long record, const SwapEntry& from);

  // Moves.
  int PlainSkip(long n);
  int GroupSkip(long n);
  bool Grouped() const { return direction_ == 1 && continuation_.isOpen(); }
  bool PassDeletedForward();
  bool IsPairRecord() const;
  void LeaveDeleted();
  bool BuildGroup();
  void RenumberGroup();
  bool EnsureGroup();

  // Scans.
  bool ScanMatches(std::string_view text, const ScanPatterns& patterns);
  int ScanNext(bool fromStart, const ScanPatterns& patterns, const std::string* typeList,
               const ScanProgress& progress);
  int ScanCopy(const ScanPatterns& patterns, const std::string* typeList, const ScanProgress& progress);
  bool TypeListed(std::string_view type, const std::string* typeList) const;
  std::string_view ScanTextOf(const char* record);
  // The copy of the current direction's headword texts, made again when the
  // set changed on disk; null when none can be made.
  const HeadwordCopy* CurrentHeadwordCopy();
  bool MakeHeadwordCopy(HeadwordCopy* copy);
  std::vector<std::string> HeadwordCopySources() const;
  std::string HeadwordCopyPath() const;

  DbContext context_;
  std::unique_ptr<vokra::SetCompanions> companions_;
  Pump* pump_ = nullptr;
  ScanProgress rebuildProgress_;

  // The set, in the order the operations use it.
  std::string path_;
  std::string languageCode_;
  std::string requestedCode_, requestedPath_;
  int requestedDirection_ = 0;
  char requestedTag_ = 0;
  int direction_ = 0;
  char tag_ = 0;
  bool german_ = false;
  bool labelEnabled_ = false;
  bool limitActive_ = true;
  int stepLimit_ = 20;
  bool readOnly_ = false;
  std::string failedIndex_;
  int languageNumber_ = 0;

  DbTable main_;
  DbIndex forward_, reverse_;
  ContinuationTable continuation_;
  DbField angl_, csky_, rsta_, poza_, rstc_, pozc_, loup_, type_, clen_, cind_;
  HomographGroup group_;
  PairCache pairCache_;

  // Scan run.
  std::unique_ptr<DbSequentialReader> scanReader_;
  struct RawColumn {
    int offset = 0, width = 0;
  };
  RawColumn RawColumnOf(const char* name) const;
  // True when a record of the main table names a text in the continuation
  // table (a pointer RSTA or RSTC above 0).
  bool PointsIntoContinuation() const;
  RawColumn scanHead_, scanPointer_, scanPosition_, scanType_;
  std::string scanText_, scanPadded_;
  long scanCounter_ = 0;
  bool scanActive_ = false;
  bool useHeadwordCopies_ = true;
  std::unique_ptr<HeadwordCopy> headwordCopies_[2];  // by direction; made when a scan needs one
  const HeadwordCopy* scanCopy_ = nullptr;  // what the scan run matches, null: the table
};

}  // namespace vokra
