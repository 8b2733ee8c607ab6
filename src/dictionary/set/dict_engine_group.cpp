// Building the homograph group of the current record and keeping its order
// bytes (CIND) numbered 1..n, so that the order the user gave survives.
#include "dictionary/set/dict_engine.h"

namespace vokra {

namespace {
std::string GroupKey(DbField& csky) {
  return std::string(csky.str()).substr(0, HomographGroup::kKeyLength);
}
}  // namespace

bool CDictEngine::BuildGroup() {
  group_.reset();
  while (!main_.eof() && main_.deleted())
    if (main_.skip(1) != 0) break;
  if (main_.eof() || main_.deleted() || main_.recNo() < 1) return false;
  const long remembered = main_.recNo();
  const std::string key = GroupKey(csky_);
  group_.start(key, remembered);

  // Back to the first record of the group.
  bool atBeginning = false;
  for (;;) {
    const int rc = main_.skip(-1);
    if (rc == kBof) {
      atBeginning = true;
      break;
    }
    if (rc != 0) return group_.reset(), false;
    if (GroupKey(csky_) != key) break;
  }
  // Slot 0: the live pair before the group.
  long before = -1;
  if (!atBeginning) {
    const long stop = main_.recNo();
    int rc = 0;
    while (rc == 0 && (main_.deleted() || main_.recNo() == 1)) rc = main_.skip(-1);
    if (rc == 0) before = main_.recNo();
    main_.go(stop);
    if (main_.skip(1) != 0) return group_.reset(), false;
  }
  group_.setBefore(before);

  // The members, up to the first live record with another headword.
  long after = -1;
  for (;;) {
    if (main_.eof()) break;
    if (!main_.deleted()) {
      if (GroupKey(csky_) != key) {
        after = main_.recNo();
        break;
      }
      const char* order = cind_.valid() ? cind_.str() : " ";
      group_.addMember(static_cast<unsigned char>(order[0] ? order[0] : ' '), main_.recNo());
    }
    const int rc = main_.skip(1);
    if (rc == kEof) break;
    if (rc != 0) return group_.reset(), false;
  }
  if (main_.go(remembered) != 0) main_.top();
  group_.finish(after, main_.recNo());
  if (group_.memberCount() < 1) return group_.reset(), false;
  if (!readOnly_) RenumberGroup();
  return true;
}

void CDictEngine::RenumberGroup() {
  if (!cind_.valid() || group_.overflow()) return;
  const long here = main_.recNo();
  for (int k = 1; k <= group_.memberCount(); ++k) {
    if (31 + k > 255) break;
    const unsigned char wanted = static_cast<unsigned char>(31 + k);
    GroupSlot& slot = group_.slot(k);
    if (slot.order == wanted) continue;
    if (main_.go(slot.record) != 0) continue;
    const int rc = LockedWrite(main_, [&] {
      main_.go(slot.record);
      return cind_.assign(std::string(1, static_cast<char>(wanted)));
    });
    if (rc == 0) slot.order = wanted;
  }
  main_.go(here);
}

bool CDictEngine::EnsureGroup() {
  if (group_.builtFor(main_.recNo()) && group_.slot(group_.current()).record == main_.recNo())
    return true;
  return BuildGroup();
}

void CDictEngine::GroupFirst() {
  if (!IsOpen() || !Grouped()) return;
  if (!EnsureGroup() || group_.overflow()) return;
  main_.go(group_.slot(1).record);
  group_.moveTo(1);
}

int CDictEngine::GoRecordInGroup(long n) {
  if (!IsOpen()) return 0;
  GoRecord(n);
  if (!Grouped() || !group_.valid()) return 0;
  const int slot = group_.memberSlotOf(main_.recNo());
  if (slot == 0) return 0;
  group_.moveTo(slot);
  return 1;
}

}  // namespace vokra
