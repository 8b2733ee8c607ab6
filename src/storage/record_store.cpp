#include "storage/record_store.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace vokra {

CRecordStore::CRecordStore(size_t recordSize, uint32_t tag)
    : recordSize_(recordSize == 0 ? 1 : recordSize), tag_(tag), lists_(1) {}

CRecordStore::~CRecordStore() = default;

void CRecordStore::ReleaseRecord(unsigned char*) {}

void CRecordStore::RecordCopied(unsigned char*) {}

int CRecordStore::CompareRecords(const unsigned char* a, const unsigned char* b) const {
  const size_t length = recordSize_ - CompareOffset();
  return length == 0 ? 0 : std::memcmp(a, b, length);
}

size_t CRecordStore::CompareOffset() const {
  // A tagged store whose records are no longer than the tag has nothing
  // left to compare; the offset then stops at the record's end.
  return tag_ ? std::min(kTagSize, recordSize_) : 0;
}

bool CRecordStore::SelectList(size_t index) {
  if (index >= lists_.size()) {
    if (index >= lists_.max_size()) return false;
    try {
      lists_.resize(index + 1);
    } catch (const std::bad_alloc&) {
      return false;
    } catch (const std::length_error&) {
      return false;
    }
  }
  current_ = index;
  return true;
}

bool CRecordStore::Reserve(size_t extra) {
  List& list = Current();
  if (extra <= list.capacity - list.count) return true;
  if (extra > std::numeric_limits<size_t>::max() - list.count) return false;
  const size_t needed = list.count + extra;
  // At least the growth step plus one; a long list grows by half its size,
  // so that appending record after record stays linear.
  size_t capacity = list.capacity + std::max(kGrowthStep + 1, list.capacity / 2);
  if (capacity < list.capacity || capacity < needed) capacity = needed;
  if (capacity > std::numeric_limits<size_t>::max() / recordSize_) return false;
  std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[capacity * recordSize_]);
  if (!block) return false;
  if (list.count) std::memcpy(block.get(), list.block.get(), list.count * recordSize_);
  list.block = std::move(block);
  list.capacity = capacity;
  return true;
}

bool CRecordStore::Append(const void* record) { return InsertAt(record, Count() + 1); }

bool CRecordStore::AppendStamped(const void* record) {
  if (!Reserve(1)) return false;
  List& list = Current();
  unsigned char* slot = RecordIn(list, list.count);
  std::memcpy(slot, record, recordSize_);
  const uint32_t number = sequence_ + 1;
  const unsigned char stamp[4] = {static_cast<unsigned char>(number),
                                  static_cast<unsigned char>(number >> 8),
                                  static_cast<unsigned char>(number >> 16),
                                  static_cast<unsigned char>(number >> 24)};
  std::memcpy(slot, stamp, std::min<size_t>(4, recordSize_));
  ++list.count;
  sequence_ = number;
  modified_ = true;
  return true;
}

bool CRecordStore::InsertAt(const void* record, size_t position) {
  if (position < 1 || position > Count() + 1) return false;
  if (!Reserve(1)) return false;
  List& list = Current();
  unsigned char* slot = RecordIn(list, position - 1);
  const size_t after = list.count - (position - 1);
  if (after) std::memmove(slot + recordSize_, slot, after * recordSize_);
  std::memcpy(slot, record, recordSize_);
  ++list.count;
  modified_ = true;
  return true;
}

bool CRecordStore::DeleteRange(size_t first, size_t last) {
  List& list = Current();
  if (first < 1 || first > last || last > list.count) return false;
  for (size_t i = first; i <= last; ++i) ReleaseRecord(RecordIn(list, i - 1));
  const size_t after = list.count - last;
  if (after) {
    std::memmove(RecordIn(list, first - 1), RecordIn(list, last), after * recordSize_);
  }
  list.count -= last - first + 1;
  modified_ = true;
  return true;
}

void CRecordStore::Clear() {
  List& list = Current();
  if (list.count) {
    for (size_t i = 0; i < list.count; ++i) ReleaseRecord(RecordIn(list, i));
    modified_ = true;
  }
  list.block.reset();
  list.count = 0;
  list.capacity = 0;
}

void CRecordStore::ClearAllLists() {
  const size_t keep = current_;
  for (current_ = 0; current_ < lists_.size(); ++current_) Clear();
  current_ = keep;
}

unsigned char* CRecordStore::At(size_t i) {
  const List& list = Current();
  return i >= 1 && i <= list.count ? RecordIn(list, i - 1) : nullptr;
}

const unsigned char* CRecordStore::At(size_t i) const {
  const List& list = Current();
  return i >= 1 && i <= list.count ? RecordIn(list, i - 1) : nullptr;
}

size_t CRecordStore::Count() const { return Current().count; }

int CRecordStore::Compare(const Comparison& comparison, const unsigned char* a,
                          const unsigned char* b) const {
  const size_t offset = CompareOffset();
  return comparison ? comparison(a + offset, b + offset) : CompareRecords(a + offset, b + offset);
}

void CRecordStore::SwapRecords(unsigned char* a, unsigned char* b) {
  if (a != b) std::swap_ranges(a, a + recordSize_, b);
}

void CRecordStore::Sort(const Comparison& comparison) {
  List& list = Current();
  const size_t count = list.count;
  if (count < 2) return;
  for (size_t gap = count / 2; gap > 0; gap /= 2) {
    // Passes over the pairs (i, i + gap); after a pass everything from its
    // last swap on is in place, so the next pass stops there.
    size_t limit = count - gap;
    bool swapped = true;
    while (swapped) {
      swapped = false;
      size_t lastSwap = 0;
      for (size_t i = 0; i < limit; ++i) {
        unsigned char* a = RecordIn(list, i);
        unsigned char* b = RecordIn(list, i + gap);
        if (Compare(comparison, a, b) > 0) {
          SwapRecords(a, b);
          swapped = true;
          lastSwap = i;
        }
      }
      limit = lastSwap;
    }
  }
  modified_ = true;
}

void CRecordStore::QuickRange(const Comparison& comparison, size_t lo, size_t hi,
                              unsigned char* pivot) {
  List& list = Current();
  while (lo < hi) {
    std::memcpy(pivot, RecordIn(list, lo + (hi - lo) / 2), recordSize_);
    // Signed indices: j may step just below lo.
    long long i = static_cast<long long>(lo), j = static_cast<long long>(hi);
    const long long first = i, last = j;
    while (i <= j) {
      // The bounds only matter for a comparison that is not a consistent order.
      while (i < last && Compare(comparison, RecordIn(list, i), pivot) < 0) ++i;
      while (j > first && Compare(comparison, RecordIn(list, j), pivot) > 0) --j;
      if (i <= j) {
        SwapRecords(RecordIn(list, i), RecordIn(list, j));
        ++i;
        --j;
      }
    }
    // Now [lo, j] and [i, hi] remain; recurse into the smaller one and go on
    // with the larger, so the depth stays logarithmic.
    const long long leftSize = j - first + 1, rightSize = last - i + 1;
    if (leftSize < rightSize) {
      if (j > first) QuickRange(comparison, lo, static_cast<size_t>(j), pivot);
      lo = static_cast<size_t>(i);
    } else {
      if (i < last) QuickRange(comparison, static_cast<size_t>(i), hi, pivot);
      if (j < first) return;
      hi = static_cast<size_t>(j);
    }
  }
}

void CRecordStore::SortQuick(const Comparison& comparison) {
  const size_t count = Count();
  if (count < 2) return;
  std::unique_ptr<unsigned char[]> pivot(new (std::nothrow) unsigned char[recordSize_]);
  if (!pivot) {
    Sort(comparison);  // needs no memory of its own
    return;
  }
  QuickRange(comparison, 0, count - 1, pivot.get());
  modified_ = true;
}

size_t CRecordStore::FindFirst(const void* key, const Comparison& comparison) const {
  const List& list = Current();
  const size_t count = list.count;
  if (count == 0) return 0;
  const auto* k = static_cast<const unsigned char*>(key);
  auto compareAt = [&](size_t position) {
    return Compare(comparison, k, RecordIn(list, position - 1));
  };
  int c = compareAt(1);
  if (c < 0) return 0;
  if (c == 0) return 1;
  size_t found;
  c = compareAt(count);
  if (c > 0) return 0;
  if (c == 0) {
    found = count;
  } else {
    // key lies strictly between the records at lo and hi.
    size_t lo = 1, hi = count;
    found = 0;
    while (hi - lo > 1) {
      const size_t mid = lo + (hi - lo) / 2;
      c = compareAt(mid);
      if (c == 0) {
        found = mid;
        break;
      }
      if (c < 0) {
        hi = mid;
      } else {
        lo = mid;
      }
    }
    if (found == 0) return 0;
  }
  while (found > 1 && compareAt(found - 1) == 0) --found;
  return found;
}

size_t CRecordStore::FindNextEqual(size_t position) const {
  const List& list = Current();
  if (position < 1 || position >= list.count) return 0;
  return Compare({}, RecordIn(list, position - 1), RecordIn(list, position)) == 0 ? position + 1
                                                                                : 0;
}

bool CRecordStore::AddCopies(CRecordStore& other, bool replace) const {
  if (other.recordSize_ != recordSize_ || other.tag_ != tag_) return false;
  if (&other == this && replace) return true;  // already a copy of itself
  const size_t n = Count();
  if (replace) {
    std::unique_ptr<unsigned char[]> block;
    if (n) {
      block.reset(new (std::nothrow) unsigned char[n * recordSize_]);
      if (!block) return false;
      std::memcpy(block.get(), Current().block.get(), n * recordSize_);
    }
    other.Clear();
    List& target = other.Current();
    target.block = std::move(block);
    target.count = n;
    target.capacity = n;
    for (size_t i = 0; i < n; ++i) other.RecordCopied(other.RecordIn(target, i));
  } else {
    if (!other.Reserve(n)) return false;
    List& target = other.Current();
    // Read the source after the reserve: with other == this the block moved.
    if (n) std::memcpy(other.RecordIn(target, target.count), Current().block.get(), n * recordSize_);
    const size_t start = target.count;
    target.count += n;
    for (size_t i = start; i < target.count; ++i) other.RecordCopied(other.RecordIn(target, i));
  }
  if (n || replace) other.modified_ = true;
  return true;
}

bool CRecordStore::CopyListTo(CRecordStore& other) const { return AddCopies(other, true); }

bool CRecordStore::AppendListTo(CRecordStore& other) const { return AddCopies(other, false); }

}  // namespace vokra
