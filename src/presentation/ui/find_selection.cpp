#include "presentation/ui/find_selection.h"

namespace vokra {

HitRect SelectionBand(HitPoint anchor, HitPoint point) {
  const bool anchorFirst = anchor.y < point.y || (anchor.y == point.y && anchor.x <= point.x);
  const HitPoint& start = anchorFirst ? anchor : point;
  const HitPoint& end = anchorFirst ? point : anchor;
  return HitRect{start.x, start.y, end.x, end.y};
}

namespace {

// How many characters lie left of x: the first n whose right edges are < x.
int CharactersLeftOf(int x, int length, const std::function<int(int)>& edgeAfter) {
  int low = 0, high = length;  // the answer lies in [low, high]
  while (low < high) {
    const int mid = (low + high + 1) / 2;
    if (edgeAfter(mid) < x)
      low = mid;
    else
      high = mid - 1;
  }
  return low;
}

}  // namespace

SelectedSpan SelectedPart(const HitRect& band, const HitRect& run, int length,
                          const std::function<int(int)>& edgeAfter) {
  const int a = run.top, b = run.bottom;
  const int L = band.left, T = band.top, R = band.right, B = band.bottom;
  SelectedSpan span;
  if (T < a && b < B) {
    span = {1, 0, length};
  } else if (T < a && a < B && B < b) {
    span = {2, 0, CharactersLeftOf(R, length, edgeAfter)};
  } else if (a < T && T < b && b < B) {
    span = {3, CharactersLeftOf(L, length, edgeAfter), length};
  } else if (a < T && T <= b && a < B && B < b && L != R) {
    span = {4, CharactersLeftOf(L, length, edgeAfter), CharactersLeftOf(R, length, edgeAfter)};
  }
  if (span.to < span.from) span.to = span.from;
  return span;
}

}  // namespace vokra
