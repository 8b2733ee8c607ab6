#include "presentation/ui/find_view_filters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>

#include "presentation/ui/find_view.h"

namespace vokra {

FindKeyFilter::FindKeyFilter(FindView& view) : view_(view) { qApp->installEventFilter(this); }

FindKeyFilter::~FindKeyFilter() { qApp->removeEventFilter(this); }

bool FindKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  // A key press passes the filter once per receiver; act on the view's own.
  if (event->type() != QEvent::KeyPress || watched != &view_ || !view_.hasFocus()) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool ctrl = key->modifiers() & Qt::ControlModifier;
  switch (key->key()) {
    case Qt::Key_PageUp: view_.ScrollBy(FindView::Scroll::PageUp); break;
    case Qt::Key_PageDown: view_.ScrollBy(FindView::Scroll::PageDown); break;
    case Qt::Key_End: view_.ScrollBy(FindView::Scroll::Bottom); break;
    case Qt::Key_Home: view_.ScrollBy(FindView::Scroll::Top); break;
    case Qt::Key_Up: view_.ScrollBy(FindView::Scroll::LineUp); break;
    case Qt::Key_Down: view_.ScrollBy(FindView::Scroll::LineDown); break;
    case Qt::Key_Insert:
    case Qt::Key_C:
      if (ctrl) view_.CopySelection();
      break;
    default: break;
  }
  return false;
}

FindMessageFilter::FindMessageFilter(FindView& view) : view_(view) { qApp->installEventFilter(this); }

FindMessageFilter::~FindMessageFilter() { qApp->removeEventFilter(this); }

bool FindMessageFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget != &view_ && !view_.isAncestorOf(widget))) return false;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const QRect area(view_.mapToGlobal(QPoint(0, 0)), view_.size());
    if (!area.contains(wheel->globalPosition().toPoint())) return false;
    const int delta = wheel->angleDelta().y();
    if (delta == 0) return true;  // a sideways turn
    view_.ScrollBy(delta > 0 ? FindView::Scroll::LineUp : FindView::Scroll::LineDown);
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease && watched == &view_) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) view_.ShowContextMenu(mouse->globalPosition().toPoint());
  }
  return false;
}

}  // namespace vokra
