#pragma once
// A picture of top-level windows as they stand on the screen, for the
// README's screenshots of where windows open: each window's own picture at
// its place inside a plain frame, over a plain desktop.
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace vokra::test {

// `area` is the part of the screen shown (all the windows when empty).
inline QImage DesktopPicture(const QList<QWidget*>& windows, QRect area = {}) {
  if (area.isNull()) {
    for (QWidget* window : windows) area |= window->frameGeometry();
    area.adjust(-12, -12, 12, 12);
  }
  QImage image(area.size(), QImage::Format_RGB32);
  image.fill(QColor(0x4A, 0x5D, 0x78));
  QPainter painter(&image);
  painter.translate(-area.topLeft());
  for (QWidget* window : windows) {
    painter.fillRect(window->frameGeometry(), QColor(0x30, 0x30, 0x34));
    painter.drawPixmap(window->geometry().topLeft(), window->grab());
  }
  return image;
}

}  // namespace vokra::test
