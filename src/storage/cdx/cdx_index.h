#pragma once
// Compound CDX indexes (FoxPro compact format, 512-byte nodes): one file holds
// a tag directory and any number of tags, each a B-tree whose leaves store
// keys prefix- and suffix-compressed with bit-packed record numbers.
//
// Results: 0 on success; kSeekFound/kSeekAfter/kSeekEof for seeks; negative
// engine codes (kErrOpen, kErrData, kErrWrite, kErrReadOnly, kErrStructure)
// for failures. A corrupt file never crashes, hangs or loops: it gives
// kErrData, and faultText() on the index says what was wrong.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "storage/db_table.h"
#include "storage/record_layout.h"

namespace vokra {

// insert() into a unique tag that already holds the key: nothing is added.
constexpr int kCdxKeyExists = 1;
// remove() of a key/record pair the tag does not hold.
constexpr int kCdxKeyMissing = -1;

struct CdxTagDefinition {
  std::string name;           // at most 10 characters, stored upper case
  std::string keyExpression;  // e.g. "ANGL", "UPPER(CSKY)", "STR(CISLO,10)+DTOS(D)"
  std::string forExpression;  // empty: every record has a key
  bool descending = false;
  bool unique = false;
};

// Parses "TAG=EXPR;TAG=EXPR ..." (each optionally followed by " FOR expr",
// " DESCENDING", " UNIQUE") into tag definitions; false on a malformed list.
bool ParseTagList(const std::string& text, std::vector<CdxTagDefinition>* out);

// Records for building and checking an index (the table, seen from here).
class CdxRecordSource {
 public:
  virtual ~CdxRecordSource() = default;
  virtual long count() = 0;
  // Record bytes including the leading deletion flag; false when unreadable.
  virtual bool read(long recno, std::string* record) = 0;
};

namespace cdx {
struct Node;
// An entry of a tag's leaf level; node == nullptr past either end.
struct Position {
  const Node* node = nullptr;
  int slot = 0;
  bool atEnd() const { return node == nullptr; }
};
}  // namespace cdx
class CdxFile;
class CdxTree;
class CdxExpression;

// One tag of an open index. Owned by its CdxIndex; valid while it is open.
class CdxTag {
 public:
  ~CdxTag();
  CdxTag(const CdxTag&) = delete;
  CdxTag& operator=(const CdxTag&) = delete;

  const std::string& name() const { return name_; }
  const std::string& keyExpression() const { return keyExpression_; }
  const std::string& forExpression() const { return forExpression_; }
  int keyLength() const;
  char keyType() const { return keyType_; }  // 'C', 'N', 'D' (or 'L'), from the expression
  bool descending() const { return descending_; }
  bool unique() const { return unique_; }
  // True when the key (and FOR) expression could be compiled against the
  // table's columns; only then can keys be made from records.
  bool evaluable() const { return keyExpr_ != nullptr; }

  // The stored key of a record: character keys blank padded to keyLength,
  // numeric and date keys as 8 order-preserving bytes. False when the FOR
  // filter leaves the record out or the expression cannot be evaluated.
  bool keyFor(std::string_view record, std::string* key) const;
  // A caller's seek text as key bytes: character keys as given (a prefix may
  // be shorter than keyLength, longer text is cut), numeric keys from decimal
  // text, date keys from YYYYMMDD text.
  std::string seekKey(std::string_view text) const;

  // Key maintenance; keys shorter than keyLength are padded. Both keep the
  // node chains, free list and file size right. 0, kCdxKeyExists (unique tag
  // already holding the key), kCdxKeyMissing, or a negative error.
  int insert(std::string_view key, std::uint32_t recno);
  // records: for a unique tag, the table as it is after the change; when the
  // removed record held the key for others with the same key, the lowest of
  // them takes its place (without it the key simply goes, as in FoxPro).
  int remove(std::string_view key, std::uint32_t recno, CdxRecordSource* records = nullptr);
  // Key count, counted by walking the leaves (negative on a fault).
  long countKeys();
  // Levels of the tree (1: the root is a leaf); negative on a fault.
  int levels();

  // A position in the tag, in its logical order (descending tags run from
  // the highest key down). Cursors stay usable across inserts and removes:
  // they find their key again.
  class Cursor {
   public:
    // 0 (kSeekFound): on the first key beginning with `key`; 2 (kSeekAfter):
    // on the next key in tag order; 3 (kSeekEof): past the end. Negative on
    // a damaged index.
    int seek(std::string_view key);
    // On the exact key/record pair, or where it would be: 0 found, 2, 3.
    int findExact(std::string_view key, std::uint32_t recno);
    // 0 on a key, kSeekEof when the move leaves the tag (cursor invalid),
    // negative on a damaged index.
    int first();
    int last();
    int next();
    int prev();
    bool valid() const { return valid_; }
    const std::string& key() const { return key_; }
    std::uint32_t recno() const { return recno_; }
    // Fraction 0.0 .. 1.0 of the way through the tag (estimated from the
    // path through the tree, as xBase engines do); goPosition is its inverse.
    double position();
    int goPosition(double fraction);

   private:
    friend class CdxTag;
    explicit Cursor(CdxTag* tag) : tag_(tag) {}
    int physicalStep(int direction);  // +1 right, -1 left in physical order
    int resync();
    int land(int result, bool checkOrder, int direction);

    CdxTag* tag_;
    bool valid_ = false;
    std::string key_;
    std::uint32_t recno_ = 0;
    cdx::Position pos_;  // valid while version_ matches the tree's
    std::uint64_t version_ = 0;
  };
  Cursor cursor() { return Cursor(this); }

 private:
  friend class CdxIndex;
  friend class CdxChecker;
  CdxTag();
  // Sets the key type from the compiled expression, or 'C' without one.
  void bindExpressions(const RecordLayout* layout, int keyLength);

  std::string name_, keyExpression_, forExpression_;
  char keyType_ = 'C';
  bool descending_ = false, unique_ = false;
  std::uint32_t headerOffset_ = 0;
  std::unique_ptr<CdxTree> tree_;
  std::unique_ptr<CdxExpression> keyExpr_, forExpr_;
};

struct CdxOpenOptions {
  bool readOnly = false;   // nothing is ever written to the file
  bool denyWrite = false;  // other processes of ours may not open it for writing
  // Open a file left half updated by an interrupted process (to re-index it).
  bool acceptInterrupted = false;
};

// One open .CDX file.
class CdxIndex {
 public:
  ~CdxIndex();  // flushes and closes quietly
  CdxIndex(const CdxIndex&) = delete;
  CdxIndex& operator=(const CdxIndex&) = delete;

  // layout: the table's columns, to compile the key expressions (may be null;
  // then no keys can be made from records but seeks and walks work).
  // 0, kErrOpen (cannot open) or kErrData (not a readable CDX file, or left
  // damaged by an interrupted update).
  static int open(const std::string& path, const RecordLayout* layout, const CdxOpenOptions& options,
                  std::unique_ptr<CdxIndex>* out);
  // True when the file at path was left half updated by a writer that was
  // killed in the middle of a change (open refuses it with kErrData).
  static bool leftInterrupted(const std::string& path);
  // Writes a new index (replacing any file at path) with one tag per
  // definition, built in bulk from the records' sorted keys.
  static int create(const std::string& path, const std::vector<CdxTagDefinition>& tags,
                    const RecordLayout& layout, CdxRecordSource& records, std::unique_ptr<CdxIndex>* out);

  const std::string& path() const { return path_; }
  bool readOnly() const;
  int tagCount() const { return static_cast<int>(tags_.size()); }
  CdxTag& tag(int i) { return *tags_[i]; }
  CdxTag* findTag(std::string_view name);  // case-insensitive
  std::vector<CdxTagDefinition> definitions() const;

  // Rebuilds every tag from the records (the repair path for a damaged index),
  // writing the file anew in place: other opens see its change counter move
  // and load it again.
  int reindex(CdxRecordSource& records);
  // Marks the file as being changed until the next flush. Call it before
  // writing a table record whose keys will change: a crash between the
  // record write and the key updates is then detected at the next open.
  int beginChange();
  // Sets aside the disk space the keys of one record change may add (call it
  // before the record is written): 0, or kErrDiskFull when there is none.
  int reserveRoom();
  // Writes every changed node and the header; the file is consistent after.
  int flush();
  int close();

  // Verifies every tag: node structure and links, key order, counts, and
  // (with records) that each record's key is present exactly once (unless
  // filtered or a unique tag holds another record's equal key). keysPerTag
  // receives the key count of each tag; fault the first problem found.
  int check(CdxRecordSource* records, std::vector<long>* keysPerTag, std::string* fault);

  // What was wrong when a call returned kErrData.
  const std::string& faultText() const;

 private:
  CdxIndex();
  int load(const CdxOpenOptions& options);
  int readTag(std::uint32_t headerOffset, const std::string& name);
  int build(const std::vector<CdxTagDefinition>& tags, CdxRecordSource& records);

  std::string path_;
  std::unique_ptr<CdxFile> file_;
  std::vector<std::unique_ptr<CdxTag>> tags_;
  std::unique_ptr<CdxTree> directory_;
  std::unique_ptr<RecordLayout> layout_;  // expressions point into it
};

}  // namespace vokra
