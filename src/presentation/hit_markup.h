#pragma once
// The display token stream of a hit block.
//
// The first item's text is cut at its marks and at the insertion points of
// the annotation items; every piece is preceded by a style-code token:
//   " <base> <text>"         base text (or the item's style override)
//   " <mark code> <marked>"  a mark: after a space or punctuation the mark
//                            code (22 for a synonym mark), inside a word the
//                            attached mark code
//   " <ann code> <text>"     an annotation; the character at its insertion
//                            point is dropped
// A text piece that continues the word of a mark (no space or punctuation
// after the mark) gets the attached base code. Two palettes exist: the
// normal one (codes 1, 2, 3, 4, 17) and, for a first item of group 1 while
// the typed word is on the foreign side, the alternative one (3, 15, 1, 16, 21).
// A first item without marks is shown as it stands.
#include <string>
#include <vector>

#include "presentation/hit_item.h"

namespace vokra {

std::string ComposeHitMarkup(const HitItem& first, const std::vector<const HitItem*>& annotations,
                             int direction);

}  // namespace vokra
