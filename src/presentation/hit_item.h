#pragma once
// One text of a hit block: the found sentence with its marked words (the
// block's first item) or an annotation inserted into it (further items).
#include <array>
#include <string>

namespace vokra {

constexpr int kMarksPerItem = 5;

// A marked range of an item's text. A negative start is a free slot.
//  - start:  character index into the item's text;
//  - length: characters marked (first item); ignored in annotation items;
//  - code:   first item: >= 1 makes a mark after a space a synonym mark;
//            annotation item: the style code of the inserted text
//            (<= 0: the palette's annotation code).
struct FindMark {
  int start = -1;
  int length = 0;
  int code = 0;
  bool used() const { return start >= 0; }
};

using FindMarkArray = std::array<FindMark, kMarksPerItem>;
using MarkValues = std::array<int, kMarksPerItem>;

// All five marks free.
inline MarkValues NoMarkStarts() { return {-1, -1, -1, -1, -1}; }
inline MarkValues NoMarkValues() { return {0, 0, 0, 0, 0}; }

class HitItem {
 public:
  std::string text;        // code page 1250
  FindMarkArray marks{};   // always five, ascending by start
  int group = 0;           // 1 selects the alternative palette
  int styleOverride = 0;   // 0: none; else the code used for the base text

  // Fills the marks from the arrays (codes 0 when none are given) and sorts
  // them by start, keeping the order of equal starts.
  void SetMarks(const MarkValues& starts, const MarkValues& lengths, const MarkValues* codes);
  // Index of the first used mark at or after `from`, or kMarksPerItem.
  int NextUsedMark(int from = 0) const;
  bool HasUsedMark() const { return NextUsedMark() < kMarksPerItem; }
  void ClearMarks() { marks = FindMarkArray{}; }
};

}  // namespace vokra
