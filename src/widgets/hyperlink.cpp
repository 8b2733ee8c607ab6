#include "widgets/hyperlink.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace vokra {

Hyperlink::Hyperlink(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(text);
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  ShowColour();
}

void Hyperlink::ShowColour() {
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, hot_ ? palette().color(QPalette::Highlight) : QColor(0, 0, 255));
  setPalette(colours);
}

void Hyperlink::enterEvent(QEnterEvent* event) {
  hot_ = true;
  ShowColour();
  QLabel::enterEvent(event);
}

void Hyperlink::leaveEvent(QEvent* event) {
  hot_ = false;
  ShowColour();
  QLabel::leaveEvent(event);
}

void Hyperlink::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit activated();
  QLabel::mouseReleaseEvent(event);
}

void Hyperlink::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit activated();
    return;
  }
  QLabel::keyPressEvent(event);
}

}  // namespace vokra
