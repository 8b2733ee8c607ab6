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
#include <cstdint>
#include <memory>
#include <string>

namespace vokra {

constexpr int kErrOpen = -60;       // the file cannot be opened
constexpr int kErrStructure = -210; // a handle or file is not in a usable state
constexpr int kErrData = -120;      // a corrupt or truncated file
constexpr int kErrWrite = -70;      // the file cannot be written
constexpr int kErrReadOnly = -80;   // a change was asked of a read-only table
constexpr int kSeekFound = 0;
constexpr int kSeekAfter = 2;
constexpr int kSeekEof = 3;
constexpr int kLockedByOther = 50;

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

class DbTable {
 public:
  DbTable() = default;

  int open(DbContext& context, const std::string& path);
  // Creates a new FoxPro 2.x table. columns: "NAME TYPE LEN[.DEC],..."
  // (types C N F D L I B T Y M). Returns 0 or a negative error code; the
  // handle holds the new, empty, open table on success.
  int create(DbContext& context, const std::string& path, const std::string& columns);
  bool isOpen() const { return impl_ != nullptr; }
  void close();
  int flush();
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

  bool deleted() const;
  int deleteRecord();
  int recall();
  int appendStart();
  int blank();
  int append();
  bool changed() const;
  int lock(long recordNumber);
  int unlock();

  DbContext* context() const;
  TableImpl* impl() const { return impl_.get(); }

 private:
  std::shared_ptr<TableImpl> impl_;
  friend class DbIndex;
  friend class DbTag;
  friend class DbField;
};

class DbIndex {
 public:
  // Opens an index file for the table. Refuses with kErrStructure, without
  // touching the file, when the table handle is empty.
  int open(DbTable& table, const std::string& path);
  // Creates a compound index over the table with one tag per "TAG=EXPR"
  // (";"-separated) and builds it from the table's records.
  int create(DbTable& table, const std::string& path, const std::string& tags);
  int reindex();
  void close();
  bool isOpen() const { return impl_ != nullptr; }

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
  int len() const;
  char type() const;
  int decimals() const;
  long asLong();
  // Stores text cut at the column width; -1 when the text was longer and the
  // column is not a memo column, else 0.
  int assign(const std::string& text);

 private:
  std::shared_ptr<TableImpl> table_;
  int number_ = 0;
  std::unique_ptr<char[]> buffer_;  // 257 bytes, allocated on first use
};

}  // namespace vokra
