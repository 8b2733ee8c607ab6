#include "presentation/hit_block.h"

#include "presentation/hit_markup.h"
#include "presentation/hit_style.h"

namespace vokra {

void HitBlock::Fill(HitItem& item, const std::string& text, const MarkValues& starts,
                      const MarkValues& lengths, int group, const MarkValues* codes,
                      int styleOverride) {
  item.text = text;
  item.styleOverride = styleOverride > 0 ? styleOverride : 0;
  item.SetMarks(starts, lengths, codes);
  item.group = group;
}

int HitBlock::AddItem(const std::string& text, const MarkValues& starts,
                        const MarkValues& lengths, int group, const MarkValues* codes,
                        int styleOverride) {
  auto item = std::make_unique<HitItem>();
  Fill(*item, text, starts, lengths, group, codes, styleOverride);
  items_.push_back(std::move(item));
  return GetSize() - 1;
}

int HitBlock::SetItem(int index, const std::string& text, const MarkValues& starts,
                        const MarkValues& lengths, int group, const MarkValues* codes,
                        int styleOverride) {
  HitItem* item = Item(index);
  if (!item) return 0;
  *item = HitItem{};
  Fill(*item, text, starts, lengths, group, codes, styleOverride);
  return 1;
}

void HitBlock::GetItem(int index, std::string* text, int* start, int* length, int* group,
                         int* code) const {
  const HitItem* item = Item(index);
  if (!item) return;
  if (text) *text = item->text;
  if (group) *group = item->group;
  const FindMark& first = item->marks[0];
  if (start) *start = first.start;
  if (length) *length = first.length;
  if (code) *code = first.code;
}

HitItem* HitBlock::Item(int index) {
  return index >= 0 && index < GetSize() ? items_[index].get() : nullptr;
}

const HitItem* HitBlock::Item(int index) const {
  return index >= 0 && index < GetSize() ? items_[index].get() : nullptr;
}

void HitBlock::BuildMarkup(std::string* out) {
  out->clear();
  if (items_.empty()) return;
  std::vector<const HitItem*> annotations;
  for (size_t i = 1; i < items_.size(); ++i) annotations.push_back(items_[i].get());
  *out = ComposeHitMarkup(*items_[0], annotations, FindDirection());
  items_[0]->ClearMarks();
  items_[0]->text = *out;
}

}  // namespace vokra
