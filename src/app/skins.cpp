#include "app/skins.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace vokra {
namespace {

QPalette BluePalette() {
  QPalette p = QApplication::style()->standardPalette();
  p.setColor(QPalette::Window, QColor(0xDC, 0xE6, 0xF4));
  p.setColor(QPalette::Button, QColor(0xC4, 0xD7, 0xF0));
  p.setColor(QPalette::Highlight, QColor(0x3D, 0x6F, 0xB6));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::AlternateBase, QColor(0xEE, 0xF3, 0xFA));
  return p;
}

QPalette DarkPalette() {
  QPalette p;
  const QColor window(0x2B, 0x2D, 0x30), base(0x1E, 0x1F, 0x22), text(0xE6, 0xE6, 0xE6);
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::AlternateBase, window);
  p.setColor(QPalette::ToolTipBase, base);
  p.setColor(QPalette::ToolTipText, text);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, window);
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::BrightText, Qt::red);
  p.setColor(QPalette::Link, QColor(0x6A, 0xAB, 0xFF));
  p.setColor(QPalette::Highlight, QColor(0x35, 0x74, 0xC4));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  return p;
}

}  // namespace

bool ApplySkin(int skin) {
  if (skin < 0 || skin >= kSkinCount) {
    QApplication::beep();
    return false;
  }
  const char* styleName = skin <= 1 ? "Windows" : "Fusion";
  if (QStyle* style = QStyleFactory::create(QString::fromLatin1(styleName))) QApplication::setStyle(style);
  switch (skin) {
    case 3: QApplication::setPalette(BluePalette()); break;
    case 4: QApplication::setPalette(DarkPalette()); break;
    default: QApplication::setPalette(QApplication::style()->standardPalette());
  }
  return true;
}

}  // namespace vokra
