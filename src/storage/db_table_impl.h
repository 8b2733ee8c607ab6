#pragma once
// The state behind the table handles: one TableImpl per open table, shared
// by every DbTable, DbIndex, DbTag and DbField handle that refers to it.
#include <sys/types.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "storage/cdx/cdx_dbf_source.h"
#include "storage/cdx/cdx_index.h"
#include "storage/db_table.h"
#include "storage/dbf/dbf_file.h"

namespace vokra {

class TagImpl {
 public:
  TagImpl(IndexImpl* index, CdxTag* tag) : index(index), tag(tag) {}
  IndexImpl* index;  // null once the index was closed
  CdxTag* tag;       // null once the index was closed
  std::optional<CdxTag::Cursor> cursor;
};

// An open index and how this open keeps in step with other processes that
// change the same file: a process changes an index only while it holds the
// index's update lock, and flushes before letting go; the file's change
// counter then tells every other open that its cached view is old, and that
// open reloads the index before it next uses it.
class IndexImpl {
 public:
  // The byte of an index file that its writers lock while they change it.
  static constexpr off_t kUpdateByte = 0x7FFFFFE0;
  ~IndexImpl();
  std::unique_ptr<CdxIndex> cdx;
  std::vector<std::shared_ptr<TagImpl>> tags;
  TableImpl* table = nullptr;
  std::string path;
  CdxOpenOptions options;
  int watchFd = -1;           // the index file, for its change counter and update lock
  // The file's first page mapped shared, so that checking the change counter
  // before every move costs no system call (null: read it with pread).
  const volatile unsigned char* headerPage = nullptr;
  std::uint64_t seen = 0;     // change counter this open last saw
  bool updateLocked = false;

  // Watches the file from the start; index: one this table just built, or
  // null to load the file (under the shared update lock).
  int open(TableImpl& owner, const std::string& file, std::unique_ptr<CdxIndex> index);
  // Reloads when another process changed the file; 0 or the reopen's error.
  int refresh();
  // Opens and maps the file at path to watch it; unwatch undoes that.
  int watch();
  void unwatch();
  // True when the file at path is no longer the watched one: a rebuild put
  // a new file in its place (and moved the old one's change counter).
  bool watchedFileReplaced() const;
  // Watches the file now at path and remembers its counter as seen.
  int rewatch();
  // Reads the change counter into *counter, then the index whole, never
  // halfway through another process's change; 0 or an error.
  int loadWhole(std::uint64_t* counter);
  // Opens the index file again (its tags follow); kErrData leaves it unusable.
  int reload();
  // Takes the update lock (refreshing first); 0, kLockedByOther or an error.
  int lockUpdate(int attempts);
  // Flushes, remembers the counter and releases the update lock.
  int unlockUpdate();
  // Detaches the tags (handles to them become empty in effect) and closes.
  void closeIndex();
  // Points the tag handles at the index's current tags (after a rebuild).
  void bindTags();

 private:
  bool readCounter(std::uint64_t* value) const;
  void detachTags();
};

class TableImpl {
 public:
  ~TableImpl();

  DbContext* context = nullptr;
  std::unique_ptr<DbfFile> file;
  std::vector<std::shared_ptr<IndexImpl>> indexes;  // in opening order
  std::shared_ptr<TagImpl> selected;                // null: record order

  long recno = 0;           // current record; recordCount() + 1 at the end
  bool bof = false, eof = false;
  std::string record;       // the current record as callers see and change it
  std::string stored;       // the same record as the file holds it
  bool changed = false;
  bool appending = false;   // between appendStart() and append()
  bool cursorSynced = false;  // the selected tag's cursor is on the current record
  std::set<long> lockedRecords;

  bool isOpen() const { return file != nullptr; }
  long recordCount() const { return file->recordCount(); }

  // Writes a changed current record and moves every open tag's key with it.
  int writeChanged();
  // Appends the current record, adding its key to every open tag.
  int appendCurrent();
  // Makes recno current (reads it) or, out of range, the end position.
  int load(long number);
  void setEof();
  // The selected tag's cursor placed on the current record.
  int syncCursor();
  // Loads the record under the selected tag's cursor, or the end position
  // when the cursor result was kSeekEof.
  int loadFromCursor(int cursorResult);
  int flushAll();
  int unlockAll();
  // The update locks of every open index, taken before keys change.
  int lockIndexes();
  // Sets aside the disk space every open index needs for the keys of one
  // record change, before the record is written (0 or kErrDiskFull).
  int reserveIndexRoom();
  // Marks every open index as being changed before a record whose keys
  // change is written: a process killed before the keys follow leaves the
  // index detectably half updated, never silently wrong.
  int markIndexesChanging();
  // A reload of the selected tag's index when another process changed it.
  int refreshSelected();
  void closeTable();
};


}  // namespace vokra
