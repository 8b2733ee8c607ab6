#include "presentation/hit_item.h"

#include <algorithm>

namespace vokra {

void HitItem::SetMarks(const MarkValues& starts, const MarkValues& lengths,
                         const MarkValues* codes) {
  for (int i = 0; i < kMarksPerItem; ++i) {
    marks[i].start = starts[i];
    marks[i].length = lengths[i];
    marks[i].code = codes ? (*codes)[i] : 0;
  }
  std::stable_sort(marks.begin(), marks.end(),
                   [](const FindMark& a, const FindMark& b) { return a.start < b.start; });
}

int HitItem::NextUsedMark(int from) const {
  for (int i = std::max(from, 0); i < kMarksPerItem; ++i)
    if (marks[i].used()) return i;
  return kMarksPerItem;
}

}  // namespace vokra
