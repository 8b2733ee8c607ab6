#include "editing/pair_editing.h"

#include <algorithm>
#include <cstdlib>
#include <strings.h>

#include "dictionary/set/dict_engine.h"
#include "storage/db_table.h"
#include "storage/file_writes.h"
#include "text/text_helpers.h"

namespace vokra {

bool PairEditing::MayEdit() {
  if (!engine_.IsOpen()) return false;
  if (!engine_.MayBeChanged()) {
    host_.ShowMessage(kReadOnlyMessage);
    return false;
  }
  return true;
}

bool PairEditing::Written(int rc) {
  if (rc == 0) return true;
  if (rc == kErrDiskFull)
    host_.ShowMessageNaming(kMsgDiskFull, LastFailedFile());
  else if (rc != kLockedByOther)
    host_.ShowMessage(kTableError);
  return false;
}

long PairEditing::LastDeleted() const {
  const auto it = lastDeleted_.find(engine_.Path());
  return it == lastDeleted_.end() ? 0 : it->second;
}

ListPlace PairEditing::PlaceAt(long record, int row) {
  engine_.GoRecord(record);
  int above = 0;
  while (above < row && engine_.CurrentRecord() != 0) {
    const long before = engine_.CurrentRecord();
    if (engine_.Skip(-1) == 0 || engine_.CurrentRecord() == before) break;
    ++above;
  }
  return {engine_.CurrentRecord(), above, record};
}

EditOutcome PairEditing::NewPair(const ListPlace& place, bool keepRest, const std::string& headword) {
  if (!MayEdit()) return {false, place};
  engine_.GoRecord(place.selected);
  if (!Written(engine_.InsertPairAfter(keepRest, headword))) return {false, place};
  return RunEditorOn(place, engine_.CurrentRecord(), EditorFields::Headword, true);
}

EditOutcome PairEditing::Edit(const ListPlace& place, int field) {
  if (!MayEdit() || place.selected <= 0) return {false, place};
  return RunEditorOn(place, place.selected, field, false);
}

EditOutcome PairEditing::RunEditorOn(const ListPlace& place, long record, int field, bool newPair) {
  engine_.GoRecord(record);
  WordPair pair;
  engine_.ReadPair(&pair);
  const EditorFields original = FieldsOfPair(pair);
  EditorFields fields = original;
  bool stored = false;
  if (host_.RunEditor(&fields, field)) {
    const WordPair changed = PairOfFields(fields, original);
    engine_.GoRecord(record);
    stored = Written(engine_.WritePair(changed.headword, changed.translation, changed.type, changed.label));
  }
  if (!stored) {
    // A new pair that was not stored goes again; the list stays where it was.
    if (newPair) {
      engine_.GoRecord(record);
      Written(engine_.DeletePair());
    }
    engine_.GoRecord(place.top);
    return {newPair, place};
  }
  return {true, PlaceAt(record, 0), true};
}

EditOutcome PairEditing::Delete(const ListPlace& place) {
  if (!MayEdit() || place.selected <= 0) return {false, place};
  if (!host_.Confirm(kDeleteQuestion)) return {false, place};
  engine_.GoRecord(place.selected);
  if (!Written(engine_.DeletePair())) return {false, place};
  lastDeleted_[engine_.Path()] = place.selected;
  ListPlace after = place;
  if (engine_.Direction() == 1 && place.row == 0) after.top = place.selected;  // the list settles on the next pair
  engine_.GoRecord(after.top);
  return {true, after};
}

EditOutcome PairEditing::Undelete(const ListPlace& place) {
  if (!MayEdit()) return {false, place};
  const long record = LastDeleted();
  if (record <= 0) return {false, place};
  const int rc = engine_.RecallPair(record);
  if (rc == kNoSuchRecord) lastDeleted_.erase(engine_.Path());  // the set was replaced meanwhile
  if (rc == kNoSuchRecord || !Written(rc)) {
    engine_.GoRecord(place.top);
    return {false, place};
  }
  lastDeleted_.erase(engine_.Path());
  return {true, PlaceAt(record, 0)};  // the list shows the pair it got back
}

EditOutcome PairEditing::Move(const ListPlace& place, int step, int visibleRows) {
  if (!MayEdit() || place.selected <= 0) return {false, place};
  engine_.GoRecord(place.selected);
  const bool moved = engine_.Skip(step) != 0 && engine_.CurrentRecord() != place.selected;
  const long neighbour = engine_.CurrentRecord();
  const int rc = moved ? engine_.SwapPairs(place.selected, neighbour) : 0;
  if (rc != 1) {
    if (rc == 0) host_.Beep();
    else Written(rc);
    engine_.GoRecord(place.top);
    return {false, place};
  }
  // Only the order moves in the grouped direction; otherwise the pairs
  // change records.
  const bool orderOnly = engine_.Direction() == 1 && engine_.HasContinuation();
  const long movedRecord = orderOnly ? place.selected : neighbour;
  const int row = std::clamp(place.row + step, 0, std::max(0, visibleRows - 1));
  return {true, PlaceAt(movedRecord, row)};
}

EditOutcome PairEditing::ChangePair(const ListPlace& place, void (*change)(WordPair*, const std::string&),
                                    const std::string& value) {
  if (!MayEdit() || place.selected <= 0) return {false, place};
  engine_.GoRecord(place.selected);
  WordPair pair;
  engine_.ReadPair(&pair);
  change(&pair, value);
  const bool done = Written(engine_.WritePair(pair.headword, pair.translation, pair.type, pair.label));
  engine_.GoRecord(place.top);
  return {done, place};
}

EditOutcome PairEditing::SetType(const ListPlace& place, const std::string& type) {
  return ChangePair(place, [](WordPair* pair, const std::string& value) { pair->type = value; }, type);
}

EditOutcome PairEditing::SetLabel(const ListPlace& place, const std::string& label) {
  return ChangePair(place, [](WordPair* pair, const std::string& value) { pair->label = value; }, label);
}

EditOutcome PairEditing::AppendToLabel(const ListPlace& place, char ch) {
  return ChangePair(place, [](WordPair* pair, const std::string& value) { pair->label = TrimRight(pair->label) + value; },
                    std::string(1, ch));
}

}  // namespace vokra
