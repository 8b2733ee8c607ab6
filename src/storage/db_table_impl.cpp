#include "storage/db_table_impl.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstring>

#include "storage/dbf/dbf_lock.h"

namespace vokra {

namespace {
// An index file is never shorter than its 512-byte header; one page maps it.
constexpr size_t kHeaderPageSize = 4096;
constexpr size_t kCounterEnd = 12;  // free-list head and change counter: bytes 4 to 11
}  // namespace
namespace {

constexpr off_t kIndexUpdateByte = IndexImpl::kUpdateByte;

// One tag's key change for a record whose bytes changed.
struct KeyChange {
  CdxTag* tag;
  bool hadKey, hasKey;
  std::string oldKey, newKey;
};

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string TrimmedCopy(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Strips a trailing option word (case-insensitive) from expr; true when found.
bool TakeSuffixWord(std::string* expr, const std::string& word) {
  const std::string upper = Upper(*expr);
  if (upper.size() > word.size() && upper.compare(upper.size() - word.size(), word.size(), word) == 0 &&
      upper[upper.size() - word.size() - 1] == ' ') {
    expr->resize(expr->size() - word.size());
    *expr = TrimmedCopy(*expr);
    return true;
  }
  return false;
}

}  // namespace

IndexImpl::~IndexImpl() { closeIndex(); }

int IndexImpl::open(TableImpl& owner, const std::string& file, std::unique_ptr<CdxIndex> index) {
  table = &owner;
  path = file;
  if (int rc = watch(); rc != 0) return rc;
  if (index) {
    // Just built by this open: nobody else has changed it yet.
    cdx = std::move(index);
    if (!readCounter(&seen)) return kErrOpen;
    bindTags();
    return 0;
  }
  return loadWhole(&seen);
}

int IndexImpl::watch() {
  // Kept open as long as the index: closing any descriptor of a file drops
  // the process's classic fcntl locks on it.
  watchFd = ::open(path.c_str(), (options.readOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC);
  if (watchFd < 0) return kErrOpen;
  // A shared mapping sees other processes' writes as soon as they are made.
  // Only a file that holds the counter is mapped: reading a mapped page that
  // lies wholly past the end of the file would kill the process.
  struct stat st {};
  if (::fstat(watchFd, &st) == 0 && st.st_size >= static_cast<off_t>(kCounterEnd)) {
    void* page = ::mmap(nullptr, kHeaderPageSize, PROT_READ, MAP_SHARED, watchFd, 0);
    if (page != MAP_FAILED) headerPage = static_cast<const volatile unsigned char*>(page);
  }
  return 0;
}

void IndexImpl::unwatch() {
  if (headerPage) ::munmap(const_cast<unsigned char*>(headerPage), kHeaderPageSize);
  headerPage = nullptr;
  if (watchFd >= 0) ::close(watchFd);
  watchFd = -1;
}

bool IndexImpl::watchedFileReplaced() const {
  struct stat watched {}, named {};
  return ::fstat(watchFd, &watched) == 0 && ::stat(path.c_str(), &named) == 0 &&
         (watched.st_ino != named.st_ino || watched.st_dev != named.st_dev);
}

int IndexImpl::rewatch() {
  unwatch();
  if (int rc = watch(); rc != 0) return rc;
  return readCounter(&seen) ? 0 : kErrData;
}

bool IndexImpl::readCounter(std::uint64_t* value) const {
  unsigned char bytes[8];
  if (headerPage) {
    for (size_t i = 0; i < sizeof bytes; ++i) bytes[i] = headerPage[4 + i];
  } else if (::pread(watchFd, bytes, sizeof bytes, 4) != static_cast<ssize_t>(sizeof bytes)) {
    return false;
  }
  std::memcpy(value, bytes, sizeof bytes);  // free-list head and change counter
  return true;
}

void IndexImpl::bindTags() {
  if (static_cast<int>(tags.size()) == cdx->tagCount()) {
    for (int i = 0; i < cdx->tagCount(); ++i) {
      tags[i]->tag = &cdx->tag(i);
      tags[i]->cursor.reset();
    }
    return;
  }
  detachTags();
  for (int i = 0; i < cdx->tagCount(); ++i) tags.push_back(std::make_shared<TagImpl>(this, &cdx->tag(i)));
}

int IndexImpl::refresh() {
  std::uint64_t now = 0;
  if (!cdx) return kErrData;  // an earlier reload failed: the index is unusable
  if (!readCounter(&now)) return kErrData;
  if (now == seen) return 0;
  // Another process changed the index.
  const int rc = loadWhole(&now);
  if (rc == 0) seen = now;
  return rc;
}

int IndexImpl::loadWhole(std::uint64_t* counter) {
  // Processes change an index only under its update lock: wait for a change
  // to finish (taking the lock shared, so readers do not wait on each other)
  // unless this open holds it itself. When it cannot be had, what was loaded
  // stays and a later call tries again.
  const bool lockedHere = !updateLocked;
  if (lockedHere) {
    if (int rc = RecordLock::Lock(watchFd, kIndexUpdateByte, table->context->lockAttempts, true); rc != 0)
      return rc;
  }
  int rc = readCounter(counter) ? reload() : kErrData;
  if (lockedHere) {
    RecordLock::Unlock(watchFd, kIndexUpdateByte);
    // A rebuild put a new file in place of the watched one: watch that.
    if (rc == 0 && watchedFileReplaced() && (rc = rewatch()) == 0) *counter = seen;
  }
  return rc;
}

int IndexImpl::reload() {
  if (cdx) cdx->close();
  std::unique_ptr<CdxIndex> fresh;
  const int rc = CdxIndex::open(path, &table->file->layout(), options, &fresh);
  cdx = std::move(fresh);
  if (rc != 0) {
    // Damaged by its other writer: no tag of it answers and no change of
    // the table goes through until the index is closed or rebuilt.
    detachTags();
  } else {
    bindTags();
  }
  table->cursorSynced = false;
  if (table->selected && !table->selected->tag) table->selected.reset();
  return rc;
}

void IndexImpl::detachTags() {
  for (auto& tag : tags) {
    tag->cursor.reset();
    tag->tag = nullptr;
    tag->index = nullptr;
  }
  tags.clear();
}

int IndexImpl::lockUpdate(int attempts) {
  if (updateLocked) return 0;
  if (options.readOnly) return kErrReadOnly;
  if (int rc = RecordLock::Lock(watchFd, kIndexUpdateByte, attempts, false); rc != 0) return rc;
  updateLocked = true;
  if (int rc = refresh(); rc != 0) {
    unlockUpdate();
    return rc;
  }
  if (watchedFileReplaced()) {
    // The lock was taken on a file a rebuild has replaced: take it on the
    // new one (refresh loaded that already).
    RecordLock::Unlock(watchFd, kIndexUpdateByte);
    updateLocked = false;
    if (int rc = rewatch(); rc != 0) return rc;
    return lockUpdate(attempts);
  }
  if (CdxIndex::leftInterrupted(path)) {
    // A writer was killed in the middle of a change since this open loaded
    // the index: its half-written nodes are not to be built on. The index
    // answers no more until the set is opened again (and rebuilt).
    RecordLock::Unlock(watchFd, kIndexUpdateByte);
    updateLocked = false;
    reload();
    return kErrData;
  }
  return 0;
}

int IndexImpl::unlockUpdate() {
  if (!updateLocked) return 0;
  int rc = cdx ? cdx->flush() : 0;
  if (!readCounter(&seen) && rc == 0) rc = kErrData;
  RecordLock::Unlock(watchFd, kIndexUpdateByte);
  updateLocked = false;
  return rc;
}

void IndexImpl::closeIndex() {
  detachTags();
  if (cdx) {
    unlockUpdate();
    cdx->close();
  }
  cdx.reset();
  unwatch();
  table = nullptr;
}

TableImpl::~TableImpl() { closeTable(); }

void TableImpl::closeTable() {
  if (!file) return;
  unlockAll();
  flushAll();
  selected.reset();
  for (auto& index : indexes) index->closeIndex();
  indexes.clear();
  file.reset();
  lockedRecords.clear();
  record.clear();
  stored.clear();
  changed = appending = false;
}

int TableImpl::load(long number) {
  appending = false;
  changed = false;
  cursorSynced = false;
  bof = eof = false;
  if (number < 1 || number > recordCount()) {
    setEof();
    return kEof;
  }
  if (int rc = file->readRecord(number, &record); rc != 0) {
    setEof();
    return rc;
  }
  stored = record;
  recno = number;
  return 0;
}

void TableImpl::setEof() {
  eof = true;
  recno = recordCount() + 1;
  record = file->blankRecord();
  stored = record;
  changed = false;
  cursorSynced = false;
}

int TableImpl::writeChanged() {
  if (!changed || appending) return 0;
  if (recno < 1 || recno > recordCount() || record.size() != stored.size()) {
    changed = false;  // nothing current to write the change to
    return 0;
  }
  if (file->readOnly()) return kErrReadOnly;
  std::vector<KeyChange> changes;
  // Which tags' keys move; asked again once the indexes are locked, since
  // taking the lock may reload an index another process changed.
  auto collect = [&]() -> int {
    changes.clear();
    for (auto& index : indexes) {
      if (!index->cdx) return kErrData;
      for (auto& t : index->tags) {
        CdxTag* tag = t->tag;
        if (!tag->evaluable()) return kErrStructure;  // its keys could not be kept right
        KeyChange c{tag, false, false, {}, {}};
        c.hadKey = tag->keyFor(stored, &c.oldKey);
        c.hasKey = tag->keyFor(record, &c.newKey);
        if (c.hadKey != c.hasKey || c.oldKey != c.newKey) changes.push_back(std::move(c));
      }
    }
    return 0;
  };
  if (int rc = collect(); rc != 0) return rc;
  if (!changes.empty()) {
    if (int rc = lockIndexes(); rc != 0) return rc;
    if (int rc = collect(); rc != 0) return rc;
    if (int rc = reserveIndexRoom(); rc != 0) return rc;
    if (int rc = markIndexesChanging(); rc != 0) return rc;
  }
  if (int rc = file->writeRecord(recno, record); rc != 0) return rc;
  stored = record;
  changed = false;
  const auto number = static_cast<std::uint32_t>(recno);
  for (KeyChange& c : changes) {
    if (c.hadKey) {
      const int rc = c.tag->remove(c.oldKey, number);
      if (rc < 0 && rc != kCdxKeyMissing) return rc;
    }
    if (c.hasKey) {
      const int rc = c.tag->insert(c.newKey, number);
      if (rc < 0) return rc;
    }
    if (selected && selected->tag == c.tag) cursorSynced = false;
  }
  return 0;
}

int TableImpl::appendCurrent() {
  if (file->readOnly()) return kErrReadOnly;
  for (auto& index : indexes) {
    if (!index->cdx) return kErrData;
  }
  for (auto& index : indexes)
    for (auto& t : index->tags)
      if (!t->tag->evaluable()) return kErrStructure;
  if (int rc = file->lockAppend(context->lockAttempts); rc != 0) return rc;
  if (int rc = lockIndexes(); rc != 0) return rc;
  if (int rc = reserveIndexRoom(); rc != 0) return rc;
  if (int rc = markIndexesChanging(); rc != 0) return rc;
  long number = 0;
  if (int rc = file->append(record, &number); rc != 0) return rc;
  if (!indexes.empty()) {
    // The record is stored before its keys are added: an append the disk
    // cannot take leaves neither a record nor a key.
    if (int rc = file->flush(); rc != 0) {
      file->dropLastAppend();
      return rc;
    }
  }
  appending = false;
  changed = false;
  stored = record;
  recno = number;
  bof = eof = false;
  cursorSynced = false;
  for (auto& index : indexes) {
    for (auto& t : index->tags) {
      std::string key;
      if (!t->tag->keyFor(record, &key)) continue;
      const int rc = t->tag->insert(key, static_cast<std::uint32_t>(number));
      if (rc < 0) return rc;
    }
  }
  return 0;
}

int TableImpl::syncCursor() {
  if (!selected || !selected->tag) return kErrStructure;
  if (!selected->cursor) selected->cursor.emplace(selected->tag->cursor());
  if (cursorSynced) return 0;
  if (eof || recno < 1 || recno > recordCount()) return kEof;
  std::string key;
  int rc;
  if (selected->tag->keyFor(stored, &key)) {
    rc = selected->cursor->findExact(key, static_cast<std::uint32_t>(recno));
  } else {
    // The record has no key in this tag (FOR filter): continue from the
    // start of the tag rather than from a guess.
    rc = selected->cursor->first();
  }
  if (rc < 0) return rc;
  cursorSynced = rc != kSeekEof;
  return rc;
}

int TableImpl::loadFromCursor(int cursorResult) {
  if (cursorResult < 0) return cursorResult;
  if (cursorResult == kSeekEof || !selected->cursor->valid()) {
    setEof();
    return kEof;
  }
  const int rc = load(static_cast<long>(selected->cursor->recno()));
  if (rc != 0) return rc == kEof ? kErrData : rc;  // the tag names a record the table lacks
  cursorSynced = true;
  return 0;
}

int TableImpl::flushAll() {
  int first = writeChanged();
  if (int rc = file->flush(); rc != 0 && first == 0) first = rc;
  for (auto& index : indexes)
    if (int rc = index->cdx ? index->cdx->flush() : 0; rc != 0 && first == 0) first = rc;
  return first;
}

int TableImpl::lockIndexes() {
  for (auto& index : indexes)
    if (int rc = index->lockUpdate(context->lockAttempts); rc != 0) return rc;
  return 0;
}

int TableImpl::reserveIndexRoom() {
  for (auto& index : indexes)
    if (int rc = index->cdx ? index->cdx->reserveRoom() : kErrData; rc != 0) return rc;
  return 0;
}

int TableImpl::markIndexesChanging() {
  for (auto& index : indexes)
    if (int rc = index->cdx ? index->cdx->beginChange() : kErrData; rc != 0) return rc;
  return 0;
}

int TableImpl::refreshSelected() {
  if (!selected || !selected->index) return 0;
  if (selected->index->updateLocked) return 0;  // nobody else can have changed it
  return selected->index->refresh();
}

int TableImpl::unlockAll() {
  int first = flushAll();
  for (auto& index : indexes)
    if (int rc = index->unlockUpdate(); rc != 0 && first == 0) first = rc;
  for (long number : lockedRecords) file->unlockRecord(number);
  lockedRecords.clear();
  if (int rc = file->unlockAppend(); rc != 0 && first == 0) first = rc;
  return first;
}

bool ParseTagList(const std::string& text, std::vector<CdxTagDefinition>* out) {
  out->clear();
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    std::string item = TrimmedCopy(text.substr(start, end - start));
    start = end + 1;
    if (item.empty()) {
      if (end == text.size()) break;
      continue;
    }
    const auto eq = item.find('=');
    if (eq == std::string::npos) return false;
    CdxTagDefinition def;
    def.name = Upper(TrimmedCopy(item.substr(0, eq)));
    std::string expr = TrimmedCopy(item.substr(eq + 1));
    for (bool more = true; more;) {
      more = false;
      if (TakeSuffixWord(&expr, "DESCENDING")) more = def.descending = true;
      if (TakeSuffixWord(&expr, "UNIQUE")) more = def.unique = true;
    }
    const std::string upper = Upper(expr);
    if (const auto f = upper.find(" FOR "); f != std::string::npos) {
      def.forExpression = TrimmedCopy(expr.substr(f + 5));
      expr = TrimmedCopy(expr.substr(0, f));
    }
    def.keyExpression = expr;
    if (def.name.empty() || def.name.size() > 10 || def.keyExpression.empty()) return false;
    out->push_back(std::move(def));
    if (end == text.size()) break;
  }
  return !out->empty();
}

}  // namespace vokra
