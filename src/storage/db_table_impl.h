#pragma once
// The state behind the table handles: one TableImpl per open table, shared
// by every DbTable, DbIndex, DbTag and DbField handle that refers to it.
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

class IndexImpl {
 public:
  std::unique_ptr<CdxIndex> cdx;
  std::vector<std::shared_ptr<TagImpl>> tags;
  TableImpl* table = nullptr;
  // Detaches the tags (handles to them become empty in effect) and closes.
  void closeIndex();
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
  void closeTable();
};

// Parses "TAG=EXPR;TAG=EXPR ..." (each optionally followed by " FOR expr",
// " DESCENDING", " UNIQUE") into tag definitions; false on a malformed list.
bool ParseTagList(const std::string& text, std::vector<CdxTagDefinition>* out);

}  // namespace vokra
