#pragma once
// An in-memory store of fixed-size records kept in lists, with sorting and
// binary search. Derived stores (the grammar word list) supply the record
// comparison and may own resources per record through the release and copy
// hooks.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vokra {

class CRecordStore {
 public:
  // Compares two records from their comparison start (the record itself, or
  // four bytes into it when the store has a tag); below 0, 0 or above 0.
  using Comparison = std::function<int(const unsigned char* a, const unsigned char* b)>;

  static constexpr size_t kGrowthStep = 20;
  static constexpr size_t kTagSize = 4;

  // recordSize 0 is taken as 1. A nonzero tag makes comparisons start four
  // bytes into each record.
  explicit CRecordStore(size_t recordSize, uint32_t tag = 0);
  CRecordStore(const CRecordStore&) = delete;
  CRecordStore& operator=(const CRecordStore&) = delete;
  // Frees the memory of every list. Release is not called from here: a
  // derived store whose records own resources clears its lists in its own
  // destructor (ClearAllLists).
  virtual ~CRecordStore();

  // Called for each record that is deleted.
  virtual void ReleaseRecord(unsigned char* record);
  // Called on the receiving store after a record was copied into it from
  // another store.
  virtual void RecordCopied(unsigned char* record);
  // The default order: plain byte comparison from the comparison start.
  virtual int CompareRecords(const unsigned char* a, const unsigned char* b) const;

  size_t RecordSize() const { return recordSize_; }
  uint32_t Tag() const { return tag_; }
  // Where comparisons start inside a record: 0, or 4 with a tag (at most
  // the record size).
  size_t CompareOffset() const;

  // Lists: there is always at least one; SelectList makes list `index`
  // (0-based) current, adding empty lists up to it. False (and no change)
  // when memory runs out.
  bool SelectList(size_t index);
  size_t CurrentList() const { return current_; }
  size_t ListCount() const { return lists_.size(); }

  // Adding. Each returns false and leaves the list unchanged when memory
  // runs out (or, for InsertAt, when the position is outside 1..Count+1).
  bool Append(const void* record);
  // Stores the next sequence number (little-endian) in the first four bytes
  // of the stored copy, then appends. The number is only used up on success.
  bool AppendStamped(const void* record);
  // Inserts before the 1-based position; Count + 1 appends.
  bool InsertAt(const void* record, size_t position);

  // Makes room for `extra` more records in the current list (a loader that
  // knows how many records follow sizes the list once). False when memory
  // runs out; the list is unchanged either way.
  bool Reserve(size_t extra);

  // Deletes records first..last (1-based, inclusive) of the current list,
  // releasing each. False and nothing deleted unless 1 <= first <= last <= Count.
  bool DeleteRange(size_t first, size_t last);
  // Deletes every record of the current list.
  void Clear();
  // Clears every list.
  void ClearAllLists();

  // The record at 1-based position i of the current list, or nullptr.
  unsigned char* At(size_t i);
  const unsigned char* At(size_t i) const;
  size_t Count() const;

  // Shell sort of the current list (empty comparison: CompareRecords).
  void Sort(const Comparison& comparison = {});
  // The same order by a partition sort.
  void SortQuick(const Comparison& comparison = {});

  // Binary search of the sorted current list for the first record equal to
  // key (a whole record); its 1-based position, or 0.
  size_t FindFirst(const void* key, const Comparison& comparison = {}) const;
  // The position after `position` when that record compares equal to the
  // one at `position` (by CompareRecords), else 0.
  size_t FindNextEqual(size_t position) const;

  // Replace or extend the current list of `other` with a copy of this
  // store's current list. Refused (false) when record size or tag differ or
  // memory runs out; `other` is then unchanged.
  bool CopyListTo(CRecordStore& other) const;
  bool AppendListTo(CRecordStore& other) const;

  uint32_t SequenceNumber() const { return sequence_; }
  bool IsModified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

 private:
  struct List {
    std::unique_ptr<unsigned char[]> block;
    size_t count = 0;
    size_t capacity = 0;
  };

  List& Current() { return lists_[current_]; }
  const List& Current() const { return lists_[current_]; }
  unsigned char* RecordIn(const List& list, size_t index0) const {
    return list.block.get() + index0 * recordSize_;
  }
  bool AddCopies(CRecordStore& other, bool replace) const;
  int Compare(const Comparison& comparison, const unsigned char* a, const unsigned char* b) const;
  void SwapRecords(unsigned char* a, unsigned char* b);
  void QuickRange(const Comparison& comparison, size_t lo, size_t hi, unsigned char* pivot);

  size_t recordSize_;
  uint32_t tag_;
  std::vector<List> lists_;
  size_t current_ = 0;
  uint32_t sequence_ = 0;
  bool modified_ = false;
};

}  // namespace vokra
