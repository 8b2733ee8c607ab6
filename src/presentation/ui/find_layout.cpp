#include "presentation/ui/find_layout.h"

#include <algorithm>

#include "presentation/hit_style.h"
#include "presentation/ui/find_text.h"

namespace vokra {

namespace {

// The running state of one block's layout.
struct Cursor {
  int x = 0;
  int y = 0;           // bottom of the current line
  int lineHeight = 1;
  int right = 0;
  // Places a run of width w; returns its left edge (and moves y on a wrap).
  int Place(int w) {
    if (x + w < right) {
      const int left = x;
      x += w;
      return left;
    }
    y += lineHeight;
    x = w;
    return 0;
  }
  void CarriageReturn() {
    if (0 < right - x) x = 0;
    else Place(0);
  }
  void LineFeed() {
    if (0 < right - x) y += lineHeight;
    else Place(0);
  }
};

}  // namespace

int BlockGroup(const HitBlock& block) {
  const HitItem* first = block.Item(0);
  return first ? first->group : 0;
}

void FindLayout::Layout(HitCollection& collection, const FindFonts& fonts, int right) {
  blocks_.assign(static_cast<size_t>(collection.GetSize()), FindBlockLayout{});
  collection.extent = HitRect{};
  int top = 0;
  int previousGroup = 0;
  for (int b = 0; b < collection.GetSize(); ++b) {
    HitBlock& block = *collection.Block(b);
    FindBlockLayout& out = blocks_[static_cast<size_t>(b)];
    out.lineHeight = std::max(1, fonts.LineHeight(block.kind));
    const int group = BlockGroup(block);
    if (group != 0 && group != previousGroup && previousGroup != 0) top += out.lineHeight;
    previousGroup = group;
    out.top = top;
    LayoutBlock(block, fonts, right, &out);
    top = out.bottom;
    collection.extent.bottom = std::max(collection.extent.bottom, out.bottom);
  }
  height_ = collection.extent.bottom;
  BuildPlainText();
}

void FindLayout::LayoutBlock(HitBlock& block, const FindFonts& fonts, int right,
                             FindBlockLayout* out) const {
  std::string markup;
  block.BuildMarkup(&markup);
  const int direction = FindDirection();
  Cursor cursor;
  cursor.lineHeight = out->lineHeight;
  cursor.y = out->top + out->lineHeight;
  cursor.right = right;
  int font = fonts.FontOfSlot(1, block.kind);
  int colour = kColourText1;
  bool glue = false;
  auto addRun = [&](std::string_view bytes, bool space) {
    FindRun run;
    run.text = space ? QString(QLatin1Char(' ')) : FromCp1250(bytes);
    run.bytes = space ? std::string(" ") : std::string(bytes);
    run.width = fonts.Advance(font, run.text);
    run.x = cursor.Place(run.width);
    run.bottom = cursor.y;
    run.font = font;
    run.colour = colour;
    run.space = space;
    out->runs.push_back(std::move(run));
  };

  size_t pos = 0;
  while (pos < markup.size()) {
    if (markup[pos] == ' ') {
      ++pos;
      continue;
    }
    const size_t end = std::min(markup.find(' ', pos), markup.size());
    const std::string_view token(markup.data() + pos, end - pos);
    pos = end;
    const auto code = LookupStyleCode(static_cast<unsigned char>(token[0]), direction);
    if (!code) {
      if (!glue) addRun(" ", true);
      glue = false;
      addRun(token, false);
      continue;
    }
    if (code->fontSlot > 0) font = fonts.FontOfSlot(code->fontSlot, block.kind);
    if (code->colour >= 0) colour = code->colour;
    if (code->glue == GlueEffect::kSets) glue = true;
    if (code->glue == GlueEffect::kClears) glue = false;
    const unsigned char c = static_cast<unsigned char>(token[0]);
    if (c == kStyleCarriageReturn) cursor.CarriageReturn();
    if (c == kStyleLineFeed) cursor.LineFeed();
  }
  block.rect = HitRect{0, out->top, cursor.x, cursor.y};
  out->bottom = cursor.y;
}

int FindLayout::FirstBlockBelow(int y) const {
  // Block bottoms only grow from block to block.
  const auto it = std::upper_bound(blocks_.begin(), blocks_.end(), y,
                                   [](int value, const FindBlockLayout& b) { return value < b.bottom; });
  return static_cast<int>(it - blocks_.begin());
}

void FindLayout::BuildPlainText() {
  plain_.clear();
  places_.clear();
  for (int b = 0; b < BlockCount(); ++b) {
    FindBlockLayout& block = blocks_[static_cast<size_t>(b)];
    if (b > 0) plain_ += QLatin1Char('\n');
    block.textStart = static_cast<int>(plain_.size());
    for (int r = 0; r < static_cast<int>(block.runs.size()); ++r) {
      places_.push_back({b, r, static_cast<int>(plain_.size())});
      plain_ += block.runs[static_cast<size_t>(r)].text;
    }
  }
}

FindLayout::RunPlace FindLayout::RunAtOffset(int offset) const {
  if (offset < 0 || offset >= plain_.size()) return {};
  auto it = std::upper_bound(places_.begin(), places_.end(), offset,
                             [](int value, const RunPlace& p) { return value < p.offset; });
  if (it == places_.begin()) return {};
  const RunPlace& place = *(it - 1);
  const FindRun& run = blocks_[static_cast<size_t>(place.block)].runs[static_cast<size_t>(place.run)];
  if (offset >= place.offset + run.text.size()) return {};  // the line feed after a block
  return place;
}

}  // namespace vokra
