#include "storage/db_table_impl.h"

#include <cctype>

namespace vokra {
namespace {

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

void IndexImpl::closeIndex() {
  for (auto& tag : tags) {
    tag->cursor.reset();
    tag->tag = nullptr;
    tag->index = nullptr;
  }
  tags.clear();
  if (cdx) cdx->close();
  cdx.reset();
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
  for (auto& index : indexes) {
    for (auto& t : index->tags) {
      CdxTag* tag = t->tag;
      if (!tag->evaluable()) return kErrStructure;  // its keys could not be kept right
      KeyChange c{tag, false, false, {}, {}};
      c.hadKey = tag->keyFor(stored, &c.oldKey);
      c.hasKey = tag->keyFor(record, &c.newKey);
      if (c.hadKey != c.hasKey || c.oldKey != c.newKey) changes.push_back(std::move(c));
    }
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
  for (auto& index : indexes)
    for (auto& t : index->tags)
      if (!t->tag->evaluable()) return kErrStructure;
  if (int rc = file->lockAppend(context->lockAttempts); rc != 0) return rc;
  long number = 0;
  if (int rc = file->append(record, &number); rc != 0) return rc;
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
    if (int rc = index->cdx->flush(); rc != 0 && first == 0) first = rc;
  return first;
}

int TableImpl::unlockAll() {
  int first = flushAll();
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
