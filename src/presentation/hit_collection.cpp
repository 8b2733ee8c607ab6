#include "presentation/hit_collection.h"

#include "presentation/hit_style.h"

namespace vokra {

namespace {
CFindArrayAll* g_collection = nullptr;
}  // namespace

CFindArrayAll* FindCollection() { return g_collection; }
void SetFindCollection(CFindArrayAll* collection) { g_collection = collection; }

int CFindArrayAll::AddArray(CFindArray& block) {
  auto copy = std::make_unique<CFindArray>();
  copy->rect = block.rect;
  copy->kind = block.kind;
  copy->selection = &selection;
  copy->AdoptItems(block.TakeItems());
  blocks_.push_back(std::move(copy));
  return GetSize() - 1;
}

int CFindArrayAll::AddPair(bool swapped, const std::string& first, const std::string& second) {
  int added = 0;
  const char typed = static_cast<char>(kStyleTypedSide);
  const char other = static_cast<char>(kStyleOtherSide);
  if (!first.empty()) {
    CFindArray block;
    block.kind = kBlockHeading1;
    std::string text = std::string(1, swapped ? other : typed) + " " + first;
    if (second.empty()) text += " \n";
    block.AddItem(text, NoMarkStarts(), NoMarkValues(), 0);
    AddArray(block);
    added = 1;
  }
  if (!second.empty()) {
    CFindArray block;
    block.kind = kBlockPlain;
    block.AddItem(std::string(1, swapped ? typed : other) + " " + second + " \n", NoMarkStarts(),
                  NoMarkValues(), 0);
    AddArray(block);
    added = 1;
  }
  return added;
}

CFindArray* CFindArrayAll::Block(int index) {
  return index >= 0 && index < GetSize() ? blocks_[index].get() : nullptr;
}

const CFindArray* CFindArrayAll::Block(int index) const {
  return index >= 0 && index < GetSize() ? blocks_[index].get() : nullptr;
}

}  // namespace vokra
