#pragma once
// The table handles: the only way the rest of the program reaches DBF tables
// and their CDX indexes. Handles are small values; copying one does not copy
// the table, destroying one does not close it (close is explicit; the last
// handle of a table that was never closed closes it quietly).
//
// Results follow the xBase engine conventions callers rely on:
//   open          0, or the context's negative error code (kErrOpen = -60)
//   seek          kSeekFound 0 = a key begins with the given key,
//                 kSeekAfter 2 = positioned on the next key, kSeekEof 3 = end of file
//   lock          0, or kLockedByOther 50 when another process holds the record
//   fieldNumber   1-based column number, 0 or below when the column is missing
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vokra {

constexpr int kErrOpen = -60;       // the file cannot be opened
constexpr int kErrStructure = -210; // a handle or file is not in a usable state
constexpr int kErrData = -120;      // a corrupt or truncated file
constexpr int kErrWrite = -70;      // the file cannot be written
constexpr int kErrDiskFull = -71;   // a write failed: the disk is full (LastFailedFile names the file)
constexpr int kErrReadOnly = -80;   // a change was asked of a read-only table
constexpr int kSeekFound = 0;
constexpr int kSeekAfter = 2;
constexpr int kSeekEof = 3;
constexpr int kLockedByOther = 50;
// Results of moves: kBof 2 = a skip went before the first record (the table
// stays on the first), kEof 3 = past the last (recNo() is recCount() + 1).
constexpr int kBof = 2;
constexpr int kEof = 3;

// The engine context: one per process (owned by the dictionary engine).
struct DbContext {
  int errorCode = 0;        // set by failed opens and operations; callers reset it
  bool readOnly = false;    // tables and indexes opened now are opened read-only
  int lockAttempts = 5;     // tries (one per 100 ms) before a lock gives up
  bool denyWrite = false;   // open denying write access to others (TRNLAN=off)
  bool autoOpenProductionIndex = false;
  long memorySetting = 2457600;
  bool initialised = false;

  // Sets the context up as the dictionary engine needs it (denyWrite from
  // the TRNLAN environment variable, production indexes off, 5 attempts).
  void init();
};

class TableImpl;
class IndexImpl;
class TagImpl;
class CdxIndex;
class CdxTag;
class DbfSequentialReader;

class DbTable {
 public:
  DbTable() = default;

  // Opens a table (the name is matched case-insensitively when the exact
  // name does not exist). Read-only when the context says so.
  int open(DbContext& context, const std::string& path);
  // Creates a new FoxPro 2.x table. columns: "NAME TYPE LEN[.DEC],..."
  // (types C N F D L I B T Y M). Returns 0 or a negative error code; the
  // handle holds the new, empty, open table on success.
  int create(DbContext& context, const std::string& path, const std::string& columns);
  bool isOpen() const;
  // Writes a pending change, releases locks, closes the table and its
  // indexes. Every handle of the table sees it closed.
  void close();
  int flush();
  // Read-ahead of records (on by default for tables opened read-only): on,
  // records are read 32,768 bytes at a time and may miss another process's
  // latest writes until this table locks, writes or sees the count change.
  void optimize(bool on);
  const std::string& path() const;

  int fieldCount() const;
  int fieldNumber(const std::string& name) const;

  // Selects a tag for moves and seeks; an empty tag selects record order.
  void tagSelect(const class DbTag& tag);
  class DbTag selectedTag() const;
  int seek(const std::string& key);  // key: raw bytes (character) or decimal text (numeric)
  int seekDouble(double key);

  int top();
  int bottom();
  int skip(long n = 1);
  int go(long recordNumber);
  bool bof() const;
  bool eof() const;
  long recNo() const;
  long recCount() const;
  double position() const;  // 0.0 .. 1.0 along the selected order
  int positionSet(double fraction);

  bool deleted() const;
  int deleteRecord();
  int recall();
  int appendStart();
  int blank();
  int append();
  bool changed() const;
  // Forgets a change not yet written: the current record is again what the
  // file held when it was read.
  void discardChange();
  int lock(long recordNumber);
  // Writes a pending change and releases every lock this handle's table holds.
  int unlock();
  // 1 when this table holds the record's lock, 0 when nobody does,
  // kLockedByOther when another open of the file holds it.
  int lockTest(long recordNumber) const;

  // The current record's bytes (deletion flag first) and their count.
  const std::string& record() const;
  int recordWidth() const;

  DbContext* context() const;
  TableImpl* impl() const { return impl_.get(); }

 private:
  std::shared_ptr<TableImpl> impl_;
  friend class DbIndex;
  friend class DbTag;
  friend class DbField;
  friend class DbSequentialReader;
};

class DbIndex {
 public:
  DbIndex() = default;
  // Opens an index file for the table. Refuses with kErrStructure, without
  // touching the file, when the table handle is empty.
  int open(DbTable& table, const std::string& path);
  // Creates a compound index over the table with one tag per "TAG=EXPR"
  // (";"-separated) and builds it from the table's records.
  int create(DbTable& table, const std::string& path, const std::string& tags);
  int reindex();
  int flush();
  void close();
  bool isOpen() const;
  // The index engine behind the handle (null when empty), for tools that
  // walk or check an index directly.
  CdxIndex* engine() const;

 private:
  std::shared_ptr<IndexImpl> impl_;
  std::weak_ptr<TableImpl> table_;
};

class DbTag {
 public:
  DbTag() = default;
  // The first tag over all open indexes of the table, in opening order.
  static DbTag first(const DbTable& table);
  DbTag next() const;  // empty after the last
  bool empty() const { return impl_ == nullptr; }
  std::string name() const;
  std::string expression() const;
  // The index engine's tag (null when empty or its index was closed).
  CdxTag* engine() const;
  TagImpl* impl() const { return impl_.get(); }

 private:
  std::shared_ptr<TagImpl> impl_;
  std::weak_ptr<TableImpl> table_;
  friend class DbTable;
  friend class DbIndex;
};

class DbField {
 public:
  DbField() = default;
  DbField(const DbTable& table, const std::string& name);
  DbField(const DbTable& table, int number);  // 1-based
  bool valid() const { return number_ > 0; }

  // The column text of the current record, as stored (blank padded), cut to
  // 256 characters; numeric binary types formatted as decimal text.
  const char* str();
  // The text str() gives, read as a C string (up to its first NUL), without
  // copying a column stored as text: it points into the current record and
  // is valid until the table moves or the record changes. Binary numeric
  // columns come formatted through str()'s buffer.
  std::string_view view();
  int len() const;
  char type() const;
  int decimals() const;
  long asLong();
  // Stores text cut at the column width; -1 when the text was longer and the
  // column is not a memo column, else 0.
  int assign(const std::string& text);

 private:
  void placeText();

  std::shared_ptr<TableImpl> table_;
  int number_ = 0;
  // Where a column whose text is its stored bytes lies in the record
  // (textLength_ 0: a formatted column). An open table's columns never
  // change, so this is set once.
  int textOffset_ = 0, textLength_ = 0;
  std::unique_ptr<char[]> buffer_;  // 257 bytes, allocated on first use
};

// Reads a table's records one after another through one buffer (32,768
// bytes unless told otherwise), without moving the table.
class DbSequentialReader {
 public:
  DbSequentialReader();
  ~DbSequentialReader();
  // Starts at record `from`; a pending change of the table is written first.
  int init(const DbTable& table, long from = 1, std::size_t bufferSize = 32768);
  // The next record's bytes (recordWidth() of them, flag first), or nullptr
  // at the end.
  const char* next();
  // The number of the record next() returned last.
  long recordNumber() const;

 private:
  std::shared_ptr<TableImpl> table_;
  std::unique_ptr<DbfSequentialReader> reader_;
};

// The error check every opener shares: when the context holds a negative
// error code, shows `message` (or 15 for kErrOpen, 16 for any other code)
// through Messages(), resets the code to 0 and returns true.
bool ReportOpenError(DbContext& context, int message = 0);

// The check of an open of a file a feature only reads beside the set (a
// grammar, word-form or phrase table): true when rc is 0 and the context
// holds no error. An error is not shown: the caller names the damaged file
// itself (in the status bar) and turns its feature off. Resets the code to 0.
bool OpenedQuietly(DbContext& context, int rc);

// The message that says the disk is full, naming the file (LastFailedFile
// of storage/file_writes.h) that a kErrDiskFull result could not write.
constexpr int kMsgDiskFull = 460310;

// Every record update: remembers the lock attempts, sets them to 5, locks
// the current record; when another process holds it returns kLockedByOther
// without calling update; otherwise runs update (which assigns columns),
// flushes, unlocks and restores the attempts. Returns update's result or
// the first error; a change that could not be written (an index held too
// long by another process, a failed write) is dropped, never written later
// by a move without the lock.
int LockedWrite(DbTable& table, const std::function<int()>& update);

// Every new record: start an append, blank the record, let fill assign the
// columns, append, flush, unlock. The new record becomes current.
int AppendRecord(DbTable& table, const std::function<int()>& fill);

}  // namespace vokra
