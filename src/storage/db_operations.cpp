#include "storage/db_table.h"
#include "storage/db_table_impl.h"

namespace vokra {

int LockedWrite(DbTable& table, const std::function<int()>& update) {
  DbContext* context = table.context();
  if (!context) return kErrStructure;
  const int attempts = context->lockAttempts;
  context->lockAttempts = 5;
  int rc = table.lock(table.recNo());
  if (rc == 0) {
    rc = update();
    const int flushed = table.flush();
    if (flushed != 0) table.discardChange();
    const int unlocked = table.unlock();
    if (rc >= 0 && flushed != 0) rc = flushed;
    if (rc >= 0 && unlocked != 0) rc = unlocked;
  }
  context->lockAttempts = attempts;
  return rc;
}

int AppendRecord(DbTable& table, const std::function<int()>& fill) {
  if (!table.isOpen()) return kErrStructure;
  int rc = table.appendStart();
  if (rc == 0) rc = table.blank();
  if (rc == 0) {
    const int filled = fill ? fill() : 0;
    if (filled < -1) rc = filled;  // -1 (text cut) still appends
  }
  if (rc == 0) rc = table.append();
  const int flushed = table.flush();
  if (rc == 0 && flushed != 0 && table.impl()->file->holdsUnwritten()) {
    // The record could not be written (a full disk): it is not kept to be
    // written by some later flush, and the table stays as it was.
    table.impl()->file->dropLastAppend();
    table.impl()->setEof();
  }
  const int unlocked = table.unlock();
  if (rc == 0) rc = flushed != 0 ? flushed : unlocked;
  return rc;
}

DbSequentialReader::DbSequentialReader() = default;
DbSequentialReader::~DbSequentialReader() = default;

int DbSequentialReader::init(const DbTable& table, long from, std::size_t bufferSize) {
  reader_.reset();
  table_.reset();
  if (!table.isOpen()) return kErrStructure;
  if (int rc = table.impl_->writeChanged(); rc != 0) return rc;
  table_ = table.impl_;
  table_->file->refresh();
  reader_ = std::make_unique<DbfSequentialReader>(*table_->file, bufferSize);
  reader_->seekRecord(from);
  return 0;
}

const char* DbSequentialReader::next() {
  if (!reader_ || !table_->isOpen()) return nullptr;
  return reader_->next();
}

long DbSequentialReader::recordNumber() const { return reader_ ? reader_->recordNumber() : 0; }

}  // namespace vokra
