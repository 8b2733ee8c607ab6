#pragma once
// The look-up history of one dictionary: up to 30 record numbers, newest
// first, stored in the settings section under "H<letter><slot>".
#include <array>
#include <string>

namespace vokra {

class LookupHistory {
 public:
  static constexpr int kSlots = 30;

  // Puts a record first; numbers <= 0 and a repeat of the newest are ignored.
  void Record(long record);
  void Clear();
  // Reads the slots of a dictionary up to the first "0"; numbers outside
  // 1..lastRecord (a damaged or outdated profile) end the list there.
  void Load(const std::string& languageCode, long lastRecord);
  // Writes all 30 slots, "0" from the first empty one on.
  void Save(const std::string& languageCode) const;

  int Count() const { return count_; }
  long At(int slot) const { return records_[slot]; }
  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  // True when the current index names an entry.
  bool IndexInside() const { return index_ >= 0 && index_ < count_; }

 private:
  std::array<long, kSlots> records_{};
  int count_ = 0;
  int index_ = -1;
};

}  // namespace vokra
