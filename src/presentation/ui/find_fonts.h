#pragma once
// The fonts of the hit display: slots 1..4 (normal and bold of the first
// text, normal and bold of the second text) and the two heading variants a
// block of kind 0 or 1 uses in place of slot 1 or slot 3.
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>
#include <array>
#include <vector>

namespace vokra {

enum FindFont : int {
  kFindFont1 = 0,
  kFindFont2 = 1,
  kFindFont3 = 2,
  kFindFont4 = 3,
  kFindHeading1 = 4,
  kFindHeading3 = 5,
  kFindFontCount = 6,
};

class FindFonts {
 public:
  // Every slot the application's default font until Set is called.
  FindFonts();
  void Set(const QFont& font1, const QFont& font2, const QFont& font3, const QFont& font4);

  const QFont& Font(int id) const { return fonts_[id]; }
  const QFontMetrics& Metrics(int id) const { return metrics_[id]; }
  // The width of a word in a font. Widths are remembered per font: the
  // words of a result list repeat, and shaping a word costs far more than
  // looking it up.
  int Advance(int id, const QString& text) const;

  // The font of a style slot (1..4) in a block of the given kind.
  int FontOfSlot(int slot, int blockKind) const;
  // The largest height of "AAA" in the four fonts in force for a block of
  // this kind, plus 2.
  int LineHeight(int blockKind) const;

 private:
  void Derive();
  std::array<QFont, kFindFontCount> fonts_;
  std::vector<QFontMetrics> metrics_;
  mutable std::array<QHash<QString, int>, kFindFontCount> widths_;
};

// A heading variant: the font larger by `grow` points (pixels for a font
// sized in pixels) and extra bold.
QFont HeadingFont(const QFont& font, int grow);

}  // namespace vokra
