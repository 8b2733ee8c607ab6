#pragma once
// Which installed layout each language is typed with: the keyboard-layout
// section of the profile file holds, keyed by the language's code, the
// language identifier of an installed layout or -1 for none. The list has
// one entry for language 0 (Czech) and one for each of languages 2 to 14;
// language 1 shares the entry of language 2.
#include <optional>
#include <vector>

#include "platform/profile.h"

namespace vokra {

class LayoutAssignments {
 public:
  static constexpr int kEntries = 14;

  // Reads every entry (a missing key reads as -1).
  static LayoutAssignments Load(const ProfileFile& profile);
  // Writes every entry; false when the file refused a write.
  bool Save(ProfileFile& profile) const;

  // The list entry of a language number: n for 0 and 1, n - 1 from 2 on;
  // nothing outside 0 to 14.
  static std::optional<int> EntryOfLanguage(int languageNumber);
  // The language number an entry is keyed by (0, then 2 to 14).
  static int LanguageOfEntry(int entry);

  bool Empty() const { return ids_.empty(); }
  int Size() const { return static_cast<int>(ids_.size()); }
  int IdAt(int entry) const { return ids_.at(entry); }
  void SetIdAt(int entry, int languageId) { ids_.at(entry) = languageId; }
  // The stored identifier for a language, when its entry exists (it may be -1).
  std::optional<int> IdForLanguage(int languageNumber) const;

 private:
  std::vector<int> ids_;  // empty until loaded
};

}  // namespace vokra
