#include "presentation/hit_collection.h"

#include "presentation/hit_style.h"

namespace vokra {

namespace {
HitCollection* g_collection = nullptr;
}  // namespace

HitCollection* FindCollection() { return g_collection; }
void SetFindCollection(HitCollection* collection) { g_collection = collection; }

int HitCollection::AddArray(HitBlock& block) {
  auto copy = std::make_unique<HitBlock>();
  copy->rect = block.rect;
  copy->kind = block.kind;
  copy->selection = &selection;
  copy->AdoptItems(block.TakeItems());
  blocks_.push_back(std::move(copy));
  return GetSize() - 1;
}

int HitCollection::AddPair(bool swapped, const std::string& first, const std::string& second) {
  int added = 0;
  const char typed = static_cast<char>(kStyleTypedSide);
  const char other = static_cast<char>(kStyleOtherSide);
  if (!first.empty()) {
    HitBlock block;
    block.kind = kBlockHeading1;
    std::string text = std::string(1, swapped ? other : typed) + " " + first;
    if (second.empty()) text += " \n";
    block.AddItem(text, NoMarkStarts(), NoMarkValues(), 0);
    AddArray(block);
    added = 1;
  }
  if (!second.empty()) {
    HitBlock block;
    block.kind = kBlockPlain;
    block.AddItem(std::string(1, swapped ? typed : other) + " " + second + " \n", NoMarkStarts(),
                  NoMarkValues(), 0);
    AddArray(block);
    added = 1;
  }
  return added;
}

HitBlock* HitCollection::Block(int index) {
  return index >= 0 && index < GetSize() ? blocks_[index].get() : nullptr;
}

const HitBlock* HitCollection::Block(int index) const {
  return index >= 0 && index < GetSize() ? blocks_[index].get() : nullptr;
}

}  // namespace vokra
