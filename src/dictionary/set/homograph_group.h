#pragma once
// The homograph group of the current record (home-to-foreign direction of a
// set with a continuation table): the records that carry the same Czech
// headword, in the order their CIND byte gives (chr(31 + k) for the k-th
// member, chr(174) for one that must go last), with the records just before
// and just after the group as the way out of it.
//
// Slot 0 is the record before the group (-1 at the beginning), slots 1..n
// the members, slot n+1 the record after (-1 at the end).
#include <string>
#include <vector>

namespace vokra {

struct GroupSlot {
  unsigned char order = ' ';
  long record = -1;
};

class HomographGroup {
 public:
  static constexpr int kMaxSlots = 255;
  static constexpr size_t kKeyLength = 49;

  void reset() { slots_.clear(), builtFor_ = 0, current_ = 0, overflow_ = false; }
  bool builtFor(long record) const { return builtFor_ != 0 && builtFor_ == record; }
  bool valid() const { return builtFor_ != 0; }

  // Filled by the engine while it walks the index.
  void start(const std::string& key, long record);
  void setBefore(long record);
  // False when the group is full (the member is not kept).
  bool addMember(unsigned char order, long record);
  void finish(long after, long current);

  int memberCount() const { return static_cast<int>(slots_.size()) - 2; }
  const GroupSlot& slot(int i) const { return slots_[static_cast<size_t>(i)]; }
  GroupSlot& slot(int i) { return slots_[static_cast<size_t>(i)]; }
  int lastSlot() const { return static_cast<int>(slots_.size()) - 1; }
  int current() const { return current_; }
  // Moves to slot i and remembers its record as the cached one.
  void moveTo(int i);
  // The member slot holding record, or 0.
  int memberSlotOf(long record) const;
  const std::string& key() const { return key_; }
  // More members than slots: the group cannot be stepped through by order.
  bool overflow() const { return overflow_; }

 private:
  std::vector<GroupSlot> slots_;
  std::string key_;
  long builtFor_ = 0;
  int current_ = 0;
  bool overflow_ = false;
};

}  // namespace vokra
