#pragma once
// One block of the hit display: the first item is the found text with up to
// five marked ranges, further items are annotations inserted into it.
//
// A block owns its items. A producer builds a block as a local object and
// hands it to HitCollection::AddArray, which takes the items over and leaves
// the local block empty; a block that is never added frees its own items.
#include <memory>
#include <string>
#include <vector>

#include "presentation/hit_item.h"

namespace vokra {

struct HitSelection;

// A rectangle in view coordinates, written by the layout.
struct HitRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
};

// Block kinds: the heading variant of font 1, of font 3, or the fonts as set.
constexpr int kBlockHeading1 = 0;
constexpr int kBlockHeading3 = 1;
constexpr int kBlockPlain = 2;

class HitBlock {
 public:
  HitBlock() = default;
  HitBlock(const HitBlock&) = delete;
  HitBlock& operator=(const HitBlock&) = delete;
  HitBlock(HitBlock&&) = default;
  HitBlock& operator=(HitBlock&&) = default;

  HitRect rect;
  int kind = kBlockPlain;
  HitSelection* selection = nullptr;  // the collection's, once added

  // Appends an item. The override is kept only when it is above 0; codes
  // default to 0. Returns the new item's index.
  int AddItem(const std::string& text, const MarkValues& starts, const MarkValues& lengths,
              int group, const MarkValues* codes = nullptr, int styleOverride = 0);
  // Rebuilds the item at `index` as AddItem would; 0 when the index is outside.
  int SetItem(int index, const std::string& text, const MarkValues& starts,
              const MarkValues& lengths, int group, const MarkValues* codes = nullptr,
              int styleOverride = 0);
  // The item's text and group and its first mark in sorted order (which may
  // be a free one). An index outside the block leaves the outputs untouched.
  void GetItem(int index, std::string* text, int* start, int* length, int* group,
               int* code) const;

  // Composes the display token stream; see hit_markup.h. The first call
  // consumes the marks, so later calls return the same stream.
  void BuildMarkup(std::string* out);

  int GetSize() const { return static_cast<int>(items_.size()); }
  HitItem* Item(int index);
  const HitItem* Item(int index) const;
  // Hands the items over (used by the collection); the block is left empty.
  std::vector<std::unique_ptr<HitItem>> TakeItems() { return std::move(items_); }
  // Appends items handed over by another block.
  void AdoptItems(std::vector<std::unique_ptr<HitItem>> items) {
    for (auto& item : items) items_.push_back(std::move(item));
  }
  void RemoveAll() { items_.clear(); }

 private:
  static void Fill(HitItem& item, const std::string& text, const MarkValues& starts,
                   const MarkValues& lengths, int group, const MarkValues* codes,
                   int styleOverride);
  std::vector<std::unique_ptr<HitItem>> items_;
};

}  // namespace vokra
