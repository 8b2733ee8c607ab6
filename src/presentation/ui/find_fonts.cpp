#include "presentation/ui/find_fonts.h"

#include <QApplication>
#include <algorithm>

#include "presentation/hit_block.h"

namespace vokra {

QFont HeadingFont(const QFont& font, int grow) {
  QFont heading = font;
  if (font.pixelSize() > 0)
    heading.setPixelSize(font.pixelSize() + grow);
  else
    heading.setPointSizeF(font.pointSizeF() + grow);
  heading.setWeight(QFont::ExtraBold);
  return heading;
}

FindFonts::FindFonts() {
  const QFont system = QApplication::font();
  Set(system, system, system, system);
}

void FindFonts::Set(const QFont& font1, const QFont& font2, const QFont& font3, const QFont& font4) {
  fonts_ = {font1, font2, font3, font4, font1, font3};
  Derive();
}

void FindFonts::Derive() {
  fonts_[kFindHeading1] = HeadingFont(fonts_[kFindFont1], 3);
  fonts_[kFindHeading3] = HeadingFont(fonts_[kFindFont3], 1);
  metrics_.clear();
  for (auto& widths : widths_) widths.clear();
  for (const QFont& font : fonts_) metrics_.emplace_back(font);
}

int FindFonts::Advance(int id, const QString& text) const {
  QHash<QString, int>& widths = widths_[static_cast<size_t>(id)];
  const auto found = widths.constFind(text);
  if (found != widths.constEnd()) return *found;
  const int width = metrics_[static_cast<size_t>(id)].horizontalAdvance(text);
  if (text.size() <= 64) widths.insert(text, width);  // long words are rare; keep the table small
  return width;
}

int FindFonts::FontOfSlot(int slot, int blockKind) const {
  switch (slot) {
    case 1: return blockKind == kBlockHeading1 ? kFindHeading1 : kFindFont1;
    case 2: return kFindFont2;
    case 3: return blockKind == kBlockHeading3 ? kFindHeading3 : kFindFont3;
    case 4: return kFindFont4;
    default: return kFindFont1;
  }
}

int FindFonts::LineHeight(int blockKind) const {
  int height = 0;
  for (int slot = 1; slot <= 4; ++slot)
    height = std::max(height, metrics_[FontOfSlot(slot, blockKind)].height());
  return height + 2;
}

}  // namespace vokra
