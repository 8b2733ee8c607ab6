#include "dictionary/phrase/phrase_table_set.h"

#include <unistd.h>

#include "platform/folders.h"
#include "platform/messages.h"
#include "platform/profile.h"

namespace vokra {

int PhraseTableSet::DisplayLimit() const {
  if (displayLimit_ >= 0) return displayLimit_;
  return Profile().GetProfileInt("Tools", "Display", kDefaultDisplayLimit);
}

// A copy in the current folder that may not be written there (a read-only
// installation medium, for instance) is used instead of the program
// folder's file.
std::string PhraseTableSet::FilePath(const std::string& name, bool bareName) const {
  if (bareName) return name;
  return ResolveFileNoCase(folder_ / name).string();
}

bool PhraseTableSet::OpenSlot(int n, const std::string& data, const std::string& index1,
                              const std::string& index2) {
  CloseSlot(n);
  Slot& slot = slots_[n];
  std::error_code ec;
  const bool bare = std::filesystem::exists(data, ec) && ::access(data.c_str(), W_OK) != 0;
  const std::string dataPath = FilePath(data, bare);
  if (!std::filesystem::exists(dataPath, ec)) return false;
  for (const std::string* index : {&index1, &index2})
    if (!index->empty() && !std::filesystem::exists(FilePath(*index, bare), ec)) return false;

  // From here on a failure is the file's own: DamagedFile() names it, no
  // message box.
  auto damaged = [&](const std::string& path) {
    CloseSlot(n);
    damaged_ = path;
    return false;
  };
  if (!OpenedQuietly(context_, slot.table.open(context_, dataPath))) return damaged(dataPath);
  if (!index1.empty()) {
    const std::string indexPath = FilePath(index1, bare);
    if (!OpenedQuietly(context_, slot.first.open(slot.table, indexPath))) return damaged(indexPath);
    slot.firstTag = DbTag::first(slot.table);
  }
  if (!index2.empty()) {
    int tagsBefore = 0;
    for (DbTag tag = DbTag::first(slot.table); !tag.empty(); tag = tag.next()) ++tagsBefore;
    const std::string indexPath = FilePath(index2, bare);
    if (!OpenedQuietly(context_, slot.second.open(slot.table, indexPath))) return damaged(indexPath);
    DbTag tag = DbTag::first(slot.table);
    for (int i = 0; i < tagsBefore && !tag.empty(); ++i) tag = tag.next();
    slot.secondTag = tag;
  }
  slot.open = true;
  return true;
}

void PhraseTableSet::CloseSlot(int n) {
  Slot& slot = slots_[n];
  slot.firstTag = DbTag();
  slot.secondTag = DbTag();
  slot.second.close();
  slot.first.close();
  if (slot.table.isOpen()) {
    slot.table.flush();
    slot.table.close();
  }
  slot.table = DbTable();
  slot.open = false;
}

int PhraseTableSet::Open(int languageNumber) {
  const std::string xx = MessageString(2101 + languageNumber).substr(0, 2);
  const std::string yy = MessageString(2103).substr(0, 2);
  struct Names {
    std::string data, index1, index2;
  };
  const Names names[kPhraseSlots] = {
      {"CS" + xx + "TCX.DBF", "CS" + xx + "TCX.CDX", ""},
      {xx + "CSTCX.DBF", xx + "CSTCX.CDX", ""},
      {"CS" + xx + "TCX2.DBF", "", ""},
      {xx + "CSTCX2.DBF", "", ""},
      {xx + "TCX70.DBF", "", ""},
      {"COR4" + yy + ".DBF", "COR4" + yy + ".CDX", "COR4" + yy + "2.CDX"},
      {"SYNON.DBF", "SYNON1.CDX", "SYNON2.CDX"},
  };
  bool all = true;
  damaged_.clear();
  for (int n = 0; n < kPhraseSlots; ++n) {
    if (OpenSlot(n, names[n].data, names[n].index1, names[n].index2)) continue;
    all = false;
    if (n < kWordForms) {
      Close();
      return 0;
    }
  }
  return all ? 1 : 0;
}

bool PhraseTableSet::IsOpen() const {
  for (int n = 0; n < kWordForms; ++n)
    if (!slots_[n].open) return false;
  return true;
}

void PhraseTableSet::Close() {
  for (int n = 0; n < kPhraseSlots; ++n) CloseSlot(n);
}

}  // namespace vokra
