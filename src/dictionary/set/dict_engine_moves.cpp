// Moving through the open set in dictionary order. Record 1 (the control
// record) and deleted records are never stopped on; in the home-to-foreign
// direction of a set with a continuation table, records with the same Czech
// headword are visited in their homograph order (homograph_group.h).
#include "dictionary/set/dict_engine.h"

namespace vokra {

long CDictEngine::CurrentRecord() const { return main_.isOpen() ? main_.recNo() : 0; }
long CDictEngine::RecordCount() const { return main_.isOpen() ? main_.recCount() : 0; }
double CDictEngine::Position() const { return IsOpen() ? main_.position() : 0.0; }

// Not the end of the file, not deleted, not the control record. (Cheap: it
// runs at every step of a move.)
bool CDictEngine::IsPairRecord() const {
  return main_.isOpen() && !main_.eof() && !main_.deleted() && main_.recNo() > 1;
}

void CDictEngine::GoRecord(long n) {
  if (!main_.isOpen()) return;
  if (n >= 1 && n == main_.recNo() && !main_.eof()) return;  // already there
  const long count = main_.recCount();
  if (count < 1) return;
  main_.go(n < 1 ? 1 : n > count ? count : n);
}

// From where a move stopped, forward (or backward) to the nearest pair
// record; false when there is none in that direction.
static bool Settle(DbTable& table, long step, const std::function<bool()>& isPair) {
  while (!isPair()) {
    const int rc = table.skip(step);
    if (rc != 0) return false;
  }
  return true;
}

bool CDictEngine::PassDeletedForward() {
  return Settle(main_, 1, [this] { return IsPairRecord(); });
}

int CDictEngine::PlainSkip(long n) {
  auto isPair = [this] { return IsPairRecord(); };
  if (n == 0) {
    main_.go(main_.recNo());
    if (PassDeletedForward()) return 1;
    main_.bottom();
    Settle(main_, -1, isPair);
    return 0;
  }
  const long step = n > 0 ? 1 : -1;
  for (long i = 0; i < (n > 0 ? n : -n); ++i) {
    int rc;
    do {
      rc = main_.skip(step);
      if (rc < 0) {
        if (context_.errorCode == 0) context_.errorCode = rc;
        ReportOpenError(context_);
        return 0;
      }
    } while (rc == 0 && !IsPairRecord());
    if (rc == kBof) {
      // Before the first pair: back onto it.
      main_.top();
      Settle(main_, 1, isPair);
      return 0;
    }
    if (rc == kEof) {
      if (main_.recCount() >= 2) {
        main_.bottom();
        Settle(main_, -1, isPair);
      }
      return 0;
    }
  }
  return 1;
}

int CDictEngine::GroupSkip(long n) {
  if (n == 0) return GroupSkip(-1) && GroupSkip(1) ? 1 : 0;
  const int step = n > 0 ? 1 : -1;
  for (long i = 0; i < (n > 0 ? n : -n); ++i) {
    if (!EnsureGroup()) return 0;
    if (group_.overflow()) {
      // A group too large to order: step through it in index order.
      if (!PlainSkip(step)) return 0;
      continue;
    }
    const int target = group_.current() + step;
    if (target <= 0 || target >= group_.lastSlot()) {
      const long neighbour = group_.slot(target <= 0 ? 0 : group_.lastSlot()).record;
      if (neighbour < 1 || main_.go(neighbour) != 0) return 0;
      if (!BuildGroup()) return 0;
      const int slot = step > 0 ? 1 : group_.lastSlot() - 1;
      main_.go(group_.slot(slot).record);
      group_.moveTo(slot);
    } else {
      main_.go(group_.slot(target).record);
      group_.moveTo(target);
    }
  }
  return 1;
}

int CDictEngine::Skip(long n) {
  if (!IsOpen()) return 0;
  return Grouped() ? GroupSkip(n) : PlainSkip(n);
}

void CDictEngine::GoTop() {
  if (!IsOpen()) return;
  main_.top();
  if ((main_.eof() || main_.deleted() || main_.recNo() == 1) && main_.recCount() > 1) Skip(1);
}

void CDictEngine::GoBottom() {
  if (!IsOpen()) return;
  main_.bottom();
  if ((main_.eof() || main_.deleted() || main_.recNo() == 1) && main_.recCount() > 1) {
    if (main_.eof()) main_.bottom();
    Skip(-1);
  }
}

// After a seek: off a deleted record (forward, else backward), and off the
// end of the file onto the last pair.
void CDictEngine::LeaveDeleted() {
  if (IsPairRecord()) return;
  if (main_.eof()) {
    main_.bottom();
    Settle(main_, -1, [this] { return IsPairRecord(); });
    return;
  }
  if (Skip(1) == 0 && !IsPairRecord()) Skip(-1);
}

}  // namespace vokra
