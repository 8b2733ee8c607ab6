#pragma once
// The hit collection: every block of the last phrase search, in display
// order. Exactly one exists in the application; the main window owns it and
// publishes it through SetFindCollection so the search and the view can
// reach it.
#include <memory>
#include <string>
#include <vector>

#include "presentation/hit_block.h"

namespace vokra {

struct HitPoint {
  int x = 0;
  int y = 0;
};

// The selection band of the hit view, shared by all blocks of a collection.
struct HitSelection {
  HitRect band;          // start point (left, top) and end point (right, bottom)
  std::string copyText;  // selected text collected while painting
  HitPoint anchor;       // where the mouse button went down
  bool collecting = false;
  int lastClass = 0;     // 0..4: where the last run lay against the band
};

class HitCollection {
 public:
  HitCollection() = default;
  HitCollection(const HitCollection&) = delete;
  HitCollection& operator=(const HitCollection&) = delete;

  HitSelection selection;
  HitRect extent;  // bottom: total text height after a layout

  // Deletes every item of every block, then the blocks.
  void Clear() { blocks_.clear(); }
  // Takes over the block's items into a new block owned by the collection
  // (rectangle and kind copied, selection set to this collection's); the
  // given block is left empty. Returns the new block's index.
  int AddArray(HitBlock& block);
  // The display of a word pair without phrase tables: the first text as a
  // heading block (code 5, or 6 when swapped), the second as a plain block
  // (code 6, or 5 when swapped); a line feed ends the last text. 1 when a
  // block was added.
  int AddPair(bool swapped, const std::string& first, const std::string& second);

  int GetSize() const { return static_cast<int>(blocks_.size()); }
  HitBlock* Block(int index);
  const HitBlock* Block(int index) const;

 private:
  std::vector<std::unique_ptr<HitBlock>> blocks_;
};

// The application's collection, or null before the main window exists.
HitCollection* FindCollection();
void SetFindCollection(HitCollection* collection);

}  // namespace vokra
