#include "storage/db_table.h"

#include "platform/folders.h"
#include "storage/db_table_impl.h"

namespace vokra {
namespace {

// Adds an index to the table, watching its file for other writers: cdx is
// one this table just built, or null to load the file.
int Attach(TableImpl& table, const std::string& path, const CdxOpenOptions& options,
           std::unique_ptr<CdxIndex> cdx, std::shared_ptr<IndexImpl>* out) {
  auto index = std::make_shared<IndexImpl>();
  index->options = options;
  if (int rc = index->open(table, path, std::move(cdx)); rc != 0) return rc;
  table.indexes.push_back(index);
  *out = index;
  return 0;
}

}  // namespace

int DbIndex::open(DbTable& table, const std::string& path) {
  close();
  if (!table.isOpen()) return kErrStructure;
  TableImpl& t = *table.impl_;
  CdxOpenOptions options{t.file->readOnly(), t.context->denyWrite};
  const std::string resolved = ResolveFileNoCase(path).string();
  int rc = Attach(t, resolved, options, nullptr, &impl_);
  if (rc != 0) {
    t.context->errorCode = rc;
    return rc;
  }
  table_ = table.impl_;
  return t.context->errorCode;
}

int DbIndex::create(DbTable& table, const std::string& path, const std::string& tags) {
  close();
  if (!table.isOpen()) return kErrStructure;
  TableImpl& t = *table.impl_;
  if (t.file->readOnly()) return kErrReadOnly;
  std::vector<CdxTagDefinition> definitions;
  if (!ParseTagList(tags, &definitions)) return kErrStructure;
  if (int rc = t.flushAll(); rc != 0) return rc;
  DbfRecordSource records(*t.file);
  std::unique_ptr<CdxIndex> cdx;
  int rc = CdxIndex::create(path, definitions, t.file->layout(), records, &cdx);
  if (rc == 0) rc = Attach(t, path, CdxOpenOptions{false, t.context->denyWrite}, std::move(cdx), &impl_);
  if (rc != 0) {
    t.context->errorCode = rc;
    return rc;
  }
  table_ = table.impl_;
  return 0;
}

int DbIndex::reindex() {
  auto table = table_.lock();
  if (!impl_ || !impl_->cdx || !table || !table->isOpen()) return kErrStructure;
  if (int rc = table->flushAll(); rc != 0) return rc;
  if (int rc = impl_->lockUpdate(table->context->lockAttempts); rc != 0) return rc;
  DbfRecordSource records(*table->file);
  int rc = impl_->cdx->reindex(records);
  if (int unlocked = impl_->unlockUpdate(); rc == 0) rc = unlocked;
  if (rc == 0 && impl_->watchedFileReplaced()) rc = impl_->rewatch();
  impl_->bindTags();  // the rebuild made new tags
  table->cursorSynced = false;
  return rc;
}

int DbIndex::flush() { return impl_ && impl_->cdx ? impl_->cdx->flush() : kErrStructure; }

void DbIndex::close() {
  if (impl_) {
    if (auto table = table_.lock(); table && table->isOpen()) {
      table->writeChanged();
      auto& list = table->indexes;
      for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == impl_.get()) {
          list.erase(it);
          break;
        }
      if (table->selected && table->selected->index == impl_.get()) table->selected.reset();
    }
    impl_->closeIndex();
  }
  impl_.reset();
  table_.reset();
}

bool DbIndex::isOpen() const { return impl_ && impl_->cdx; }
CdxIndex* DbIndex::engine() const { return impl_ ? impl_->cdx.get() : nullptr; }

DbTag DbTag::first(const DbTable& table) {
  DbTag tag;
  if (!table.isOpen()) return tag;
  for (auto& index : table.impl_->indexes)
    if (!index->tags.empty()) {
      tag.impl_ = index->tags.front();
      tag.table_ = table.impl_;
      return tag;
    }
  return tag;
}

DbTag DbTag::next() const {
  DbTag result;
  auto table = table_.lock();
  if (!impl_ || !impl_->index || !table) return result;
  bool passed = false;
  for (auto& index : table->indexes) {
    for (auto& t : index->tags) {
      if (passed) {
        result.impl_ = t;
        result.table_ = table;
        return result;
      }
      passed = t == impl_;
    }
  }
  return result;
}

std::string DbTag::name() const { return impl_ && impl_->tag ? impl_->tag->name() : std::string(); }

std::string DbTag::expression() const {
  return impl_ && impl_->tag ? impl_->tag->keyExpression() : std::string();
}

CdxTag* DbTag::engine() const { return impl_ ? impl_->tag : nullptr; }

}  // namespace vokra
