#include "storage/db_table.h"

#include <strings.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/folders.h"
#include "platform/message_sink.h"
#include "storage/db_table_impl.h"
#include "storage/dbf/dbf_file.h"

namespace vokra {
namespace {

const std::string kNoPath;
const std::string kNoRecord;

// Parses "NAME TYPE LEN[.DEC],..." into column descriptors.
bool ParseColumns(const std::string& text, std::vector<FieldDescriptor>* out) {
  out->clear();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    char name[64] = {0}, type[8] = {0};
    int length = 0, decimals = 0;
    const std::string item = text.substr(start, end - start);
    start = end + 1;
    const int n = std::sscanf(item.c_str(), " %63s %7s %d.%d", name, type, &length, &decimals);
    FieldDescriptor f;
    f.name = name;
    if (n < 2 || type[1] != '\0') return false;
    f.type = static_cast<char>(std::toupper(static_cast<unsigned char>(type[0])));
    f.length = n >= 3 ? length : 0;
    f.decimals = n >= 4 ? decimals : 0;
    out->push_back(std::move(f));
  }
  return !out->empty();
}

}  // namespace

void DbContext::init() {
  errorCode = 0;
  readOnly = false;
  lockAttempts = 5;
  autoOpenProductionIndex = false;
  memorySetting = 2457600;
  const char* trnlan = std::getenv("TRNLAN");
  denyWrite = trnlan != nullptr && strcasecmp(trnlan, "off") == 0;
  initialised = true;
}

bool ReportOpenError(DbContext& context, int message) {
  if (context.errorCode >= 0) return false;
  if (message == 0) message = context.errorCode == kErrOpen ? 15 : 16;
  Messages().ShowMessage(message);
  context.errorCode = 0;
  return true;
}

bool OpenedQuietly(DbContext& context, int rc) {
  const bool ok = rc == 0 && context.errorCode >= 0;
  if (context.errorCode < 0) context.errorCode = 0;
  return ok;
}

int DbTable::open(DbContext& context, const std::string& path) {
  impl_.reset();
  const std::string resolved = ResolveFileNoCase(path).string();
  std::unique_ptr<DbfFile> file;
  DbfOpenOptions options{context.readOnly, context.denyWrite};
  int rc = DbfFile::open(resolved, options, &file);
  if (rc == kErrOpen && !options.readOnly && ::access(resolved.c_str(), R_OK) == 0 &&
      ::access(resolved.c_str(), W_OK) != 0) {
    // A table the user may not write (an installed dictionary) opens for
    // reading; changes to it are then refused with kErrReadOnly.
    options.readOnly = true;
    rc = DbfFile::open(resolved, options, &file);
  }
  if (rc != 0) {
    context.errorCode = rc;
    return rc;
  }
  auto impl = std::make_shared<TableImpl>();
  impl->context = &context;
  impl->file = std::move(file);
  // Tables opened for reading read ahead; shared writable ones read every
  // record fresh unless optimize(true) says otherwise.
  impl->file->setReadCache(options.readOnly);
  impl_ = impl;
  impl->load(1);
  if (impl->recordCount() == 0) impl->bof = true;
  return 0;
}

int DbTable::create(DbContext& context, const std::string& path, const std::string& columns) {
  impl_.reset();
  std::vector<FieldDescriptor> fields;
  if (!ParseColumns(columns, &fields)) {
    context.errorCode = kErrStructure;
    return kErrStructure;
  }
  std::unique_ptr<DbfFile> file;
  if (int rc = DbfFile::create(path, fields, 0xC8, &file); rc != 0) {
    context.errorCode = rc;
    return rc;
  }
  auto impl = std::make_shared<TableImpl>();
  impl->context = &context;
  impl->file = std::move(file);
  impl_ = impl;
  impl->setEof();
  impl->bof = true;
  return 0;
}

bool DbTable::isOpen() const { return impl_ && impl_->isOpen(); }

void DbTable::close() {
  if (impl_) impl_->closeTable();
  impl_.reset();
}

int DbTable::flush() { return isOpen() ? impl_->flushAll() : kErrStructure; }

void DbTable::optimize(bool on) {
  if (isOpen()) impl_->file->setReadCache(on);
}

const std::string& DbTable::path() const { return isOpen() ? impl_->file->path() : kNoPath; }

int DbTable::fieldCount() const {
  return isOpen() ? static_cast<int>(impl_->file->layout().fields.size()) : 0;
}

int DbTable::fieldNumber(const std::string& name) const {
  return isOpen() ? impl_->file->layout().find(name) : 0;
}

void DbTable::tagSelect(const DbTag& tag) {
  if (!isOpen()) return;
  impl_->selected = (tag.impl_ && tag.impl_->tag && tag.impl_->index &&
                     tag.impl_->index->table == impl_.get())
                        ? tag.impl_
                        : nullptr;
  impl_->cursorSynced = false;
}

DbTag DbTable::selectedTag() const {
  DbTag tag;
  if (isOpen() && impl_->selected && impl_->selected->tag) {
    tag.impl_ = impl_->selected;
    tag.table_ = impl_;
  }
  return tag;
}

int DbTable::seek(const std::string& key) {
  if (!isOpen() || !impl_->selected || !impl_->selected->tag) return kErrStructure;
  TableImpl& t = *impl_;
  if (int rc = t.writeChanged(); rc != 0) return rc;
  if (int rc = t.refreshSelected(); rc != 0) return rc;
  if (!t.selected) return kErrStructure;
  TagImpl& tag = *t.selected;
  if (!tag.cursor) tag.cursor.emplace(tag.tag->cursor());
  const int found = tag.cursor->seek(tag.tag->seekKey(key));
  const int rc = t.loadFromCursor(found);
  if (rc != 0) return rc == kEof ? kSeekEof : rc;
  return found;
}

int DbTable::seekDouble(double key) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", key);
  return seek(text);
}

namespace {
// The first or last record along the selected tag, or in record order.
int GoToEnd(TableImpl& t, bool first) {
  if (int rc = t.writeChanged(); rc != 0) return rc;
  if (int rc = t.refreshSelected(); rc != 0) return rc;
  t.file->refresh();
  int rc;
  if (t.selected && t.selected->tag) {
    if (!t.selected->cursor) t.selected->cursor.emplace(t.selected->tag->cursor());
    rc = t.loadFromCursor(first ? t.selected->cursor->first() : t.selected->cursor->last());
  } else {
    rc = t.load(first ? 1 : t.recordCount());
  }
  if (rc == kEof) t.bof = true;
  return rc;
}
}  // namespace

int DbTable::top() { return isOpen() ? GoToEnd(*impl_, true) : kErrStructure; }

int DbTable::bottom() { return isOpen() ? GoToEnd(*impl_, false) : kErrStructure; }

int DbTable::skip(long n) {
  if (!isOpen()) return kErrStructure;
  TableImpl& t = *impl_;
  if (int rc = t.writeChanged(); rc != 0) return rc;
  if (n == 0) return t.eof ? kEof : 0;
  if (t.eof) {
    if (n > 0) return kEof;
    // From the end position a backward skip starts at the last record.
    if (int rc = bottom(); rc != 0) return rc;
    ++n;
    if (n == 0) return 0;
  }
  if (!t.selected || !t.selected->tag) {
    const long target = t.recno + n;
    if (target < 1) {
      t.load(1);
      t.bof = true;
      return kBof;
    }
    if (target > t.recordCount()) t.file->refresh();
    if (target > t.recordCount()) {
      t.setEof();
      return kEof;
    }
    return t.load(target);
  }
  if (int rc = t.syncCursor(); rc < 0) return rc;
  CdxTag::Cursor& cursor = *t.selected->cursor;
  for (long i = 0; i < (n > 0 ? n : -n); ++i) {
    const int rc = n > 0 ? cursor.next() : cursor.prev();
    if (rc < 0) return rc;
    if (rc == kSeekEof) {
      if (n > 0) {
        t.setEof();
        return kEof;
      }
      const int first = t.loadFromCursor(cursor.first());
      if (first != 0) return first;
      t.bof = true;
      return kBof;
    }
  }
  return t.loadFromCursor(0);
}

int DbTable::go(long recordNumber) {
  if (!isOpen()) return kErrStructure;
  TableImpl& t = *impl_;
  if (int rc = t.writeChanged(); rc != 0) return rc;
  if (recordNumber > t.recordCount()) t.file->refresh();
  if (recordNumber < 1 || recordNumber > t.recordCount()) return kErrStructure;
  return t.load(recordNumber);
}

bool DbTable::bof() const { return isOpen() && impl_->bof; }
bool DbTable::eof() const { return !isOpen() || impl_->eof; }
long DbTable::recNo() const { return isOpen() ? impl_->recno : 0; }

long DbTable::recCount() const {
  if (!isOpen()) return 0;
  impl_->file->refresh();
  return impl_->recordCount();
}

double DbTable::position() const {
  if (!isOpen()) return 0.0;
  TableImpl& t = *impl_;
  if (t.eof) return 1.0;
  if (t.selected && t.selected->tag) {
    if (t.syncCursor() != 0) return 0.0;
    return t.selected->cursor->position();
  }
  const long count = t.recordCount();
  return count <= 1 ? 0.0 : double(t.recno - 1) / double(count - 1);
}

int DbTable::positionSet(double fraction) {
  if (!isOpen()) return kErrStructure;
  TableImpl& t = *impl_;
  if (int rc = t.writeChanged(); rc != 0) return rc;
  if (int rc = t.refreshSelected(); rc != 0) return rc;
  if (!(fraction >= 0.0)) fraction = 0.0;  // also NaN
  if (fraction > 1.0) fraction = 1.0;
  if (t.selected && t.selected->tag) {
    if (!t.selected->cursor) t.selected->cursor.emplace(t.selected->tag->cursor());
    return t.loadFromCursor(t.selected->cursor->goPosition(fraction));
  }
  const long count = t.recordCount();
  if (count == 0) {
    t.setEof();
    return kEof;
  }
  return t.load(1 + std::lround(fraction * double(count - 1)));
}

bool DbTable::deleted() const {
  return isOpen() && !impl_->record.empty() && impl_->record[0] == '*';
}

int DbTable::deleteRecord() {
  if (!isOpen() || impl_->record.empty()) return kErrStructure;
  if (impl_->file->readOnly()) return kErrReadOnly;
  if (impl_->record[0] != '*') {
    impl_->record[0] = '*';
    impl_->changed = true;
  }
  return 0;
}

int DbTable::recall() {
  if (!isOpen() || impl_->record.empty()) return kErrStructure;
  if (impl_->file->readOnly()) return kErrReadOnly;
  if (impl_->record[0] != ' ') {
    impl_->record[0] = ' ';
    impl_->changed = true;
  }
  return 0;
}

int DbTable::appendStart() {
  if (!isOpen()) return kErrStructure;
  if (impl_->file->readOnly()) return kErrReadOnly;
  if (int rc = impl_->writeChanged(); rc != 0) return rc;
  // The buffer keeps the current record's values until blank().
  if (impl_->record.size() != std::size_t(impl_->file->recordLength()))
    impl_->record = impl_->file->blankRecord();
  impl_->record[0] = ' ';
  impl_->appending = true;
  impl_->changed = false;
  return 0;
}

int DbTable::blank() {
  if (!isOpen()) return kErrStructure;
  impl_->record = impl_->file->blankRecord();
  impl_->changed = true;
  return 0;
}

int DbTable::append() {
  if (!isOpen()) return kErrStructure;
  if (!impl_->appending) return kErrStructure;
  return impl_->appendCurrent();
}

bool DbTable::changed() const { return isOpen() && impl_->changed; }

void DbTable::discardChange() {
  if (!isOpen() || impl_->appending) return;
  impl_->record = impl_->stored;
  impl_->changed = false;
}

int DbTable::lock(long recordNumber) {
  if (!isOpen()) return kErrStructure;
  TableImpl& t = *impl_;
  if (t.lockedRecords.count(recordNumber)) return 0;
  if (recordNumber > t.recordCount()) t.file->refresh();
  if (recordNumber < 1 || recordNumber > t.recordCount()) return kErrStructure;
  const int rc = t.file->lockRecord(recordNumber, t.context->lockAttempts);
  if (rc != 0) return rc;
  t.lockedRecords.insert(recordNumber);
  // Another process may have changed the record before letting it go: what
  // the file holds now is what this table changes (and whose keys move).
  std::string fresh;
  if (recordNumber == t.recno && !t.appending && t.file->readRecord(recordNumber, &fresh) == 0) {
    if (!t.changed) t.record = fresh;
    t.stored = std::move(fresh);
  }
  return 0;
}

int DbTable::unlock() { return isOpen() ? impl_->unlockAll() : kErrStructure; }

int DbTable::lockTest(long recordNumber) const {
  if (!isOpen()) return kErrStructure;
  if (impl_->lockedRecords.count(recordNumber)) return 1;
  return impl_->file->lockTest(recordNumber);
}

const std::string& DbTable::record() const { return isOpen() ? impl_->record : kNoRecord; }
int DbTable::recordWidth() const { return isOpen() ? impl_->file->recordLength() : 0; }

DbContext* DbTable::context() const { return isOpen() ? impl_->context : nullptr; }

}  // namespace vokra
