#pragma once
// Where the selection band meets a run of the hit view.
//
// The band holds the start point (left, top) and the end point (right,
// bottom) in reading order. A run with top a and bottom b lies against a
// band with start (L, T) and end (R, B) as
//   1 inside       T < a and b < B                    the whole run
//   2 last line    T < a < B < b                      the part left of R
//   3 first line   a < T < b < B                      the part from L on
//   4 single line  a < T <= b and a < B < b, L != R   the part between L and R
//   0 otherwise                                       nothing
// A character lies left of a boundary x when the run's left edge plus the
// width of the run's text up to and including that character is below x.
#include <functional>

#include "presentation/hit_collection.h"

namespace vokra {

// The band between two points, the earlier one in reading order (smaller
// y, or the same y and smaller x) first.
HitRect SelectionBand(HitPoint anchor, HitPoint point);

struct SelectedSpan {
  int runClass = 0;
  int from = 0;  // selected characters [from, to)
  int to = 0;
};

// `edgeAfter(n)` is the x of the right edge of the run's first n characters.
SelectedSpan SelectedPart(const HitRect& band, const HitRect& run, int length,
                          const std::function<int(int)>& edgeAfter);

}  // namespace vokra
