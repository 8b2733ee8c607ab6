#pragma once
// How readable a view is on screen: the contrast ratio of two colours as
// the web's accessibility guidelines define it (1 to 21; 4.5 is the least
// for body text), and the contrast of a drawn area's text against its
// background.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace vokra::test {

inline double RelativeLuminance(const QColor& colour) {
  auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

inline double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct DrawnContrast {
  QColor background;  // the commonest colour of the area
  QColor text;        // the colour farthest from it
  double ratio = 1;
};

// The area's background is its commonest colour; its text the drawn colour
// that stands out most from it (glyph cores are drawn in the full colour).
inline DrawnContrast MeasureDrawnContrast(const QImage& image, QRect area) {
  area &= image.rect();
  QHash<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
  DrawnContrast result;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) most = it.value(), result.background = QColor::fromRgb(it.key());
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    const double ratio = ContrastRatio(QColor::fromRgb(it.key()), result.background);
    if (ratio > result.ratio) result.ratio = ratio, result.text = QColor::fromRgb(it.key());
  }
  return result;
}

}  // namespace vokra::test
