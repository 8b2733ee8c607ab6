// CdxTag and its cursor: keys of records, seeks and moves in tag order.
#include <algorithm>
#include <cstring>

#include "storage/cdx/cdx_expression.h"
#include "storage/cdx/cdx_index.h"
#include "storage/cdx/cdx_key.h"
#include "storage/cdx/cdx_tree.h"

namespace vokra {

CdxTag::CdxTag() = default;
CdxTag::~CdxTag() = default;

int CdxTag::keyLength() const { return tree_->keyLength(); }

void CdxTag::bindExpressions(const RecordLayout* layout, int keyLength) {
  keyType_ = 'C';
  keyExpr_.reset();
  forExpr_.reset();
  if (!layout) return;
  std::string error;
  auto key = CdxExpression::compile(keyExpression_, *layout, &error);
  if (!key) return;
  char type = key->type();
  int expected = type == 'C' ? key->length() : (type == 'L' ? 1 : cdx::kNumericKeyLength);
  if (expected != keyLength) return;
  std::unique_ptr<CdxExpression> filter;
  if (!forExpression_.empty()) {
    filter = CdxExpression::compile(forExpression_, *layout, &error);
    if (!filter || filter->type() != 'L') return;
  }
  keyType_ = type;
  keyExpr_ = std::move(key);
  forExpr_ = std::move(filter);
}

bool CdxTag::keyFor(std::string_view record, std::string* key) const {
  if (!keyExpr_) return false;
  if (forExpr_ && !forExpr_->evaluate(record).logical) return false;
  if (const FieldDescriptor* column = keyExpr_->plainTextColumn()) {  // the common case, without copies
    size_t at = std::min(record.size(), static_cast<size_t>(column->offset));
    key->assign(record.substr(at, std::min<size_t>(column->length, record.size() - at)));
    key->resize(keyLength(), ' ');
    return true;
  }
  CdxValue value = keyExpr_->evaluate(record);
  switch (keyType_) {
    case 'N':
    case 'D':
      *key = cdx::NumericKey(value.number);
      break;
    case 'L':
      key->assign(1, value.logical ? 'T' : 'F');
      break;
    default:
      *key = std::move(value.text);
      key->resize(keyLength(), ' ');
      break;
  }
  return true;
}

std::string CdxTag::seekKey(std::string_view text) const {
  switch (keyType_) {
    case 'N': {
      std::string copy(text.substr(0, 64));
      for (char& c : copy)
        if (c == ',') c = '.';
      return cdx::NumericKey(std::strtod(copy.c_str(), nullptr));
    }
    case 'D':
      return cdx::NumericKey(static_cast<double>(cdx::DayNumberFromText(text)));
    default:
      return std::string(text.substr(0, keyLength()));
  }
}

int CdxTag::insert(std::string_view key, std::uint32_t recno) {
  std::string padded(key.substr(0, keyLength()));
  padded.resize(keyLength(), tree_->shape().pad);
  if (unique_) {
    CdxTree::Position at;
    int result = tree_->seekPrefix(padded, false, &at);
    if (result != 0) return result;
    if (!at.atEnd() && tree_->keyAt(at) == padded) return kCdxKeyExists;
  }
  return tree_->insert(padded, recno);
}

int CdxTag::remove(std::string_view key, std::uint32_t recno, CdxRecordSource* records) {
  int result = tree_->remove(key, recno);
  if (result != 0 || !unique_ || !records) return result;
  std::string padded(key.substr(0, keyLength()));
  padded.resize(keyLength(), tree_->shape().pad);
  std::string record, other;
  const long count = records->count();
  for (long r = 1; r <= count; ++r) {
    if (r == static_cast<long>(recno) || !records->read(r, &record) || !keyFor(record, &other)) continue;
    if (other == padded) return tree_->insert(padded, static_cast<std::uint32_t>(r));
  }
  return 0;
}

long CdxTag::countKeys() {
  Cursor c = cursor();
  long count = 0;
  int result;
  for (result = c.first(); result == 0; result = c.next()) ++count;
  return result == kSeekEof ? count : result;
}

int CdxTag::levels() {
  CdxTree::Position at;
  int result = tree_->first(&at);
  if (result != 0) return result;
  return tree_->depthOfFirstLeaf();
}

// ---- cursor ----

int CdxTag::Cursor::land(int result, bool checkOrder, int direction) {
  if (result != 0) {
    valid_ = false;
    return result;
  }
  CdxTree& tree = *tag_->tree_;
  if (pos_.atEnd()) {
    valid_ = false;
    return kSeekEof;
  }
  std::string_view key = tree.keyAt(pos_);
  std::uint32_t recno = tree.recnoAt(pos_);
  if (checkOrder && valid_) {
    // Each step must move strictly along (key, record) order; anything else
    // means crossed links, and walking on could loop.
    int c = key.compare(key_);
    bool forward = c > 0 || (c == 0 && recno > recno_);
    if (forward != (direction > 0) || (c == 0 && recno == recno_)) {
      valid_ = false;
      return kErrData;
    }
  }
  if (!key.empty() && key_.size() == key.size())
    std::memcpy(key_.data(), key.data(), key.size());  // keys of a tag have one length
  else
    key_.assign(key);
  recno_ = recno;
  version_ = tree.version();
  valid_ = true;
  return 0;
}

int CdxTag::Cursor::resync() {
  CdxTree& tree = *tag_->tree_;
  if (version_ == tree.version()) return 0;
  return tree.seekExact(key_, recno_, &pos_);
}

int CdxTag::Cursor::physicalStep(int direction) {
  if (!valid_) return kSeekEof;
  CdxTree& tree = *tag_->tree_;
  if (version_ != tree.version()) {
    int result = resync();
    if (result != 0) return land(result, false, direction);
    // The old pair may be gone: the entry found is already the next one.
    if (direction > 0 && !pos_.atEnd() && (tree.keyAt(pos_) != key_ || tree.recnoAt(pos_) != recno_))
      return land(0, false, direction);
    if (direction < 0 && pos_.atEnd()) {
      result = tree.last(&pos_);
      return land(result, false, direction);
    }
  }
  int result = tree.step(&pos_, direction);
  return land(result, true, direction);
}

int CdxTag::Cursor::first() {
  CdxTree& tree = *tag_->tree_;
  valid_ = false;
  int result = tag_->descending_ ? tree.last(&pos_) : tree.first(&pos_);
  return land(result, false, 1);
}

int CdxTag::Cursor::last() {
  CdxTree& tree = *tag_->tree_;
  valid_ = false;
  int result = tag_->descending_ ? tree.first(&pos_) : tree.last(&pos_);
  return land(result, false, 1);
}

int CdxTag::Cursor::next() { return physicalStep(tag_->descending_ ? -1 : 1); }
int CdxTag::Cursor::prev() { return physicalStep(tag_->descending_ ? 1 : -1); }

int CdxTag::Cursor::seek(std::string_view key) {
  CdxTree& tree = *tag_->tree_;
  valid_ = false;
  key = key.substr(0, tag_->keyLength());
  // An empty key asks for the empty (all blank) key, as other xBase engines
  // read it, not for "any key".
  std::string blank;
  if (key.empty()) {
    blank.assign(tag_->keyLength(), tree.shape().pad);
    key = blank;
  }
  int result;
  if (!tag_->descending_) {
    result = tree.seekPrefix(key, false, &pos_);
  } else {
    // Descending order: the first key in that order not above the given
    // one is the physically last entry whose prefix is <= key.
    result = tree.seekPrefix(key, true, &pos_);
    if (result == 0) result = pos_.atEnd() ? tree.last(&pos_) : tree.step(&pos_, -1);
  }
  result = land(result, false, 1);
  if (result != 0) return result;
  return key_.compare(0, key.size(), key) == 0 ? kSeekFound : kSeekAfter;
}

int CdxTag::Cursor::findExact(std::string_view key, std::uint32_t recno) {
  CdxTree& tree = *tag_->tree_;
  valid_ = false;
  std::string padded(key.substr(0, tag_->keyLength()));
  padded.resize(tag_->keyLength(), tree.shape().pad);
  int result = tree.seekExact(padded, recno, &pos_);
  if (result == 0 && tag_->descending_) {
    bool exact = !pos_.atEnd() && tree.keyAt(pos_) == padded && tree.recnoAt(pos_) == recno;
    if (!exact) result = pos_.atEnd() ? tree.last(&pos_) : tree.step(&pos_, -1);
  }
  result = land(result, false, 1);
  if (result != 0) return result;
  return key_ == padded && recno_ == recno ? kSeekFound : kSeekAfter;
}

double CdxTag::Cursor::position() {
  if (!valid_) return 1.0;
  double fraction = 0;
  if (tag_->tree_->position(key_, recno_, &fraction) != 0) return 0;
  return tag_->descending_ ? 1.0 - fraction : fraction;
}

int CdxTag::Cursor::goPosition(double fraction) {
  valid_ = false;
  if (tag_->descending_) fraction = 1.0 - fraction;
  int result = tag_->tree_->goPosition(fraction, &pos_);
  return land(result, false, 1);
}

}  // namespace vokra
