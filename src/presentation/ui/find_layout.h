#pragma once
// Word wrap of the hit collection. Each block's token stream (BuildMarkup)
// is replayed once: style codes pick the font and colour, words and the
// blank before each word become runs placed left to right and wrapped to a
// new line when they do not fit before the right bound. A word is never
// broken: one wider than the view overflows a line of its own. The layout
// keeps every run with its place, so painting, selection and the
// accessible text all read the same runs.
//
// Blocks follow each other from the top; a block whose group differs from
// the previous block's (neither being group 0) starts after an empty line.
#include <QStaticText>
#include <QString>
#include <string>
#include <vector>

#include "presentation/hit_collection.h"
#include "presentation/ui/find_fonts.h"

namespace vokra {

struct FindRun {
  QString text;        // the characters drawn (a single blank for a space run)
  std::string bytes;   // the same, code page 1250, for copying
  int x = 0;           // left edge in view coordinates
  int width = 0;
  int bottom = 0;      // bottom of the run's line
  int font = kFindFont1;
  int colour = 0;      // a FindColour
  bool space = false;
  mutable QStaticText glyphs;  // the whole text, shaped at its first paint
};

struct FindBlockLayout {
  int top = 0;
  int bottom = 0;
  int lineHeight = 1;
  std::vector<FindRun> runs;
  int textStart = 0;   // offset of the block's first character in the plain text
};

class FindLayout {
 public:
  // Lays out every block for the right bound; writes each block's rect and
  // the collection's extent.
  void Layout(HitCollection& collection, const FindFonts& fonts, int right);

  int BlockCount() const { return static_cast<int>(blocks_.size()); }
  const FindBlockLayout& Block(int index) const { return blocks_[index]; }
  int TotalHeight() const { return height_; }
  // The first block whose bottom lies below y; BlockCount() when none.
  int FirstBlockBelow(int y) const;

  // The displayed text as plain text: the runs of a block joined, blocks
  // separated by a line feed. Offsets of runs come from RunAtOffset.
  const QString& PlainText() const { return plain_; }
  struct RunPlace {
    int block = -1;
    int run = -1;
    int offset = 0;  // of the run's first character
  };
  // The run holding the character at `offset` (block -1 for a separator or
  // an offset outside).
  RunPlace RunAtOffset(int offset) const;

 private:
  void LayoutBlock(HitBlock& block, const FindFonts& fonts, int right, FindBlockLayout* out) const;
  void BuildPlainText();

  std::vector<FindBlockLayout> blocks_;
  std::vector<RunPlace> places_;  // every run, in text order
  QString plain_;
  int height_ = 0;
};

// The group that separates blocks: the group of the block's first item.
int BlockGroup(const HitBlock& block);

}  // namespace vokra
