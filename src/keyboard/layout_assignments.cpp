#include "keyboard/layout_assignments.h"

#include "platform/messages.h"
#include "platform/settings/settings_keys.h"

namespace vokra {

namespace {

const std::string& KeyOfEntry(int entry) {
  return LanguageCode(LayoutAssignments::LanguageOfEntry(entry));
}

}  // namespace

LayoutAssignments LayoutAssignments::Load(const ProfileFile& profile) {
  LayoutAssignments list;
  for (int entry = 0; entry < kEntries; ++entry)
    list.ids_.push_back(profile.GetProfileInt(LayoutSection(), KeyOfEntry(entry), -1));
  return list;
}

bool LayoutAssignments::Save(ProfileFile& profile) const {
  bool ok = true;
  for (int entry = 0; entry < Size(); ++entry)
    ok = profile.WriteProfileInt(LayoutSection(), KeyOfEntry(entry), ids_[entry]) && ok;
  return ok;
}

std::optional<int> LayoutAssignments::EntryOfLanguage(int languageNumber) {
  if (languageNumber < 0 || languageNumber > kEntries) return std::nullopt;
  return languageNumber <= 1 ? languageNumber : languageNumber - 1;
}

int LayoutAssignments::LanguageOfEntry(int entry) { return entry == 0 ? 0 : entry + 1; }

std::optional<int> LayoutAssignments::IdForLanguage(int languageNumber) const {
  const auto entry = EntryOfLanguage(languageNumber);
  if (!entry || *entry >= Size()) return std::nullopt;
  return ids_[*entry];
}

}  // namespace vokra
