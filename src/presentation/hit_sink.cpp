#include "presentation/hit_sink.h"

#include "presentation/hit_style.h"

namespace vokra {

void CollectionHitSink::BeginSearch(int direction) {
  LoadFindColours();
  SetFindDirection(direction);
}

void CollectionHitSink::AddBlock(HitBlockDraft draft) {
  HitBlock block;
  block.kind = draft.kind;
  for (const HitItemDraft& item : draft.items)
    block.AddItem(item.text, item.starts, item.lengths, item.group, &item.codes, item.styleOverride);
  collection_.AddArray(block);
}

}  // namespace vokra
