#include "session/lookup_history.h"

#include <cstdlib>

#include "platform/profile.h"
#include "platform/settings/settings_keys.h"

namespace vokra {
namespace {
std::string SettingsSection() { return SectionOf(DefinitionOf(Setting::OptionsWord)); }
}  // namespace

void LookupHistory::Record(long record) {
  if (record <= 0 || (count_ > 0 && records_[0] == record)) return;
  for (int i = kSlots - 1; i > 0; --i) records_[i] = records_[i - 1];
  records_[0] = record;
  count_ = count_ + 1 < kSlots ? count_ + 1 : kSlots;
  index_ = 0;
}

void LookupHistory::Clear() {
  records_.fill(0);
  count_ = 0;
  index_ = -1;
}

void LookupHistory::Load(const std::string& languageCode, long lastRecord) {
  Clear();
  const std::string section = SettingsSection();
  for (int slot = 0; slot < kSlots; ++slot) {
    const std::string text = Profile().GetProfileString(section, HistoryKey(languageCode, slot), "0");
    const long record = std::strtol(text.c_str(), nullptr, 10);
    if (record <= 0 || record > lastRecord) break;
    records_[count_++] = record;
  }
  index_ = count_ > 0 ? 0 : -1;
}

void LookupHistory::Save(const std::string& languageCode) const {
  const std::string section = SettingsSection();
  for (int slot = 0; slot < kSlots; ++slot)
    Profile().WriteProfileString(section, HistoryKey(languageCode, slot),
                                 slot < count_ ? std::to_string(records_[slot]) : "0");
}

}  // namespace vokra
