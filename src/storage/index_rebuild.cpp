#include "storage/index_rebuild.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/folders.h"
#include "storage/db_table_impl.h"
#include "storage/dbf/dbf_lock.h"

namespace vokra {
namespace {

// How long an open waits for another process's rebuild of the same index:
// attempts of 100 ms, two minutes in all.
constexpr int kRebuildWaitAttempts = 1200;

// The table's records for a rebuild, telling the share read so far.
class ProgressRecordSource : public CdxRecordSource {
 public:
  ProgressRecordSource(CdxRecordSource& records, const RebuildProgress& progress)
      : records_(records), progress_(progress), total_(records.count()) {}
  long count() override { return total_; }
  bool read(long recno, std::string* record) override {
    tell(total_ > 0 ? static_cast<int>(recno * 99 / total_) : 99);
    return records_.read(recno, record);
  }
  void tell(int percent) {
    if (progress_ && percent > told_) progress_(told_ = percent);
  }

 private:
  CdxRecordSource& records_;
  const RebuildProgress& progress_;
  long total_;
  int told_ = -1;
};

// The tags of the index at path as its own header names them, or (when
// that is gone) the known ones; false when neither is there.
bool TagsToRebuild(const std::string& path, const RecordLayout& layout, const std::string& knownTags,
                   std::vector<CdxTagDefinition>* tags) {
  CdxOpenOptions options;
  options.readOnly = true;
  options.acceptInterrupted = true;
  std::unique_ptr<CdxIndex> old;
  if (CdxIndex::open(path, &layout, options, &old) == 0 && old->tagCount() > 0) {
    *tags = old->definitions();
    return true;
  }
  return !knownTags.empty() && ParseTagList(knownTags, tags);
}

// Rebuilds an index file left half updated by a killed writer, holding the
// file's update lock so that no other process reads or changes it
// meanwhile; a process that waited for another's rebuild finds the file
// whole and leaves it. The new file replaces the old one only once it is
// whole. 0, or why it could not be rebuilt.
int RebuildInterrupted(TableImpl& table, const std::string& path, const std::string& knownTags,
                       const RebuildProgress& progress, bool* rebuilt) {
  if (!CdxIndex::leftInterrupted(path)) return 0;
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return kErrOpen;
  int rc = RecordLock::Lock(fd, IndexImpl::kUpdateByte, kRebuildWaitAttempts, false);
  const bool locked = rc == 0;
  if (locked && CdxIndex::leftInterrupted(path)) {
    std::vector<CdxTagDefinition> tags;
    rc = table.flushAll();
    if (rc == 0 && !TagsToRebuild(path, table.file->layout(), knownTags, &tags)) rc = kErrData;
    if (rc == 0) {
      DbfRecordSource records(*table.file);
      ProgressRecordSource told(records, progress);
      told.tell(0);
      std::unique_ptr<CdxIndex> index;
      rc = CdxIndex::create(path, tags, table.file->layout(), told, &index);
      if (index) {
        if (int closed = index->close(); rc == 0) rc = closed;
      }
      if (rc == 0) told.tell(100);
    }
    if (rc == 0 && rebuilt) *rebuilt = true;
  }
  if (locked) RecordLock::Unlock(fd, IndexImpl::kUpdateByte);
  ::close(fd);
  return rc;
}

// Waits until no process holds the index for a change (a long one: a rebuild).
void WaitForWriters(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  if (RecordLock::Lock(fd, IndexImpl::kUpdateByte, kRebuildWaitAttempts, true) == 0)
    RecordLock::Unlock(fd, IndexImpl::kUpdateByte);
  ::close(fd);
}

}  // namespace

int OpenIndexRepairing(DbTable& table, DbIndex& index, const std::string& path, const RebuildProgress& progress,
                       bool* rebuilt, const std::string& knownTags) {
  if (rebuilt) *rebuilt = false;
  if (!table.isOpen() || table.impl()->file->readOnly()) return index.open(table, path);
  const std::string resolved = ResolveFileNoCase(path).string();
  if (int rc = RebuildInterrupted(*table.impl(), resolved, knownTags, progress, rebuilt); rc != 0) {
    table.impl()->context->errorCode = rc;
    return rc;
  }
  int rc = index.open(table, resolved);
  if (rc == kLockedByOther) {
    // Another process began a rebuild after this one looked.
    table.impl()->context->errorCode = 0;
    WaitForWriters(resolved);
    rc = index.open(table, resolved);
  }
  return rc;
}

}  // namespace vokra
