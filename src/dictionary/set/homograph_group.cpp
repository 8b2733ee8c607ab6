#include <algorithm>

#include "dictionary/set/homograph_group.h"

namespace vokra {

void HomographGroup::start(const std::string& key, long record) {
  reset();
  key_ = key.substr(0, kKeyLength);
  builtFor_ = record;
  slots_.push_back({' ', -1});
}

void HomographGroup::setBefore(long record) { slots_[0].record = record; }

bool HomographGroup::addMember(unsigned char order, long record) {
  if (static_cast<int>(slots_.size()) >= kMaxSlots - 1) {
    overflow_ = true;
    return false;
  }
  slots_.push_back({order, record});
  return true;
}

void HomographGroup::finish(long after, long current) {
  // Members in their order; members with the same order byte keep index order.
  std::stable_sort(slots_.begin() + 1, slots_.end(),
                   [](const GroupSlot& a, const GroupSlot& b) { return a.order < b.order; });
  slots_.push_back({' ', after});
  while (slots_.size() < 3) slots_.push_back({' ', current});
  builtFor_ = current;
  current_ = memberSlotOf(current);
  if (current_ == 0) current_ = std::max(1, lastSlot() - 1);
}

void HomographGroup::moveTo(int i) {
  current_ = i;
  builtFor_ = slots_[static_cast<size_t>(i)].record;
}

int HomographGroup::memberSlotOf(long record) const {
  for (int i = 1; i < lastSlot(); ++i)
    if (slots_[static_cast<size_t>(i)].record == record) return i;
  return 0;
}

}  // namespace vokra
