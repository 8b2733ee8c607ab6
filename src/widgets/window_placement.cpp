#include "widgets/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace vokra {
namespace {

QPointer<QWidget> g_mainWindow;

QMargins OwnFrameMargins(const QWidget* window) {
  const QRect frame = window->frameGeometry(), client = window->geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

// The frame a window will have, given where its client area is.
QRect FrameAround(const QWidget* window) { return window->geometry() + FrameMarginsOf(window); }

void MoveFrameTo(QWidget* window, const QRect& frame) {
  const QMargins margins = FrameMarginsOf(window);
  const QRect client = frame - margins;
  if (client.size() != window->size()) window->resize(client.size().expandedTo(window->minimumSize()));
  window->move(frame.topLeft());  // a window's position is that of its frame
}

class PlacementFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow() || widget == g_mainWindow) return false;
    const Qt::WindowType type = widget->windowType();
    if (type != Qt::Window && type != Qt::Dialog) return false;
    KeepOnScreen(widget);
    return false;
  }
};

}  // namespace

QRect FitInside(QRect frame, const QRect& area) {
  frame.setWidth(std::min(frame.width(), area.width()));
  frame.setHeight(std::min(frame.height(), area.height()));
  frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() + 1 - frame.width()));
  frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() + 1 - frame.height()));
  return frame;
}

QMargins FrameMarginsOf(const QWidget* window) {
  if (window->isVisible()) {
    const QMargins own = OwnFrameMargins(window);
    if (!own.isNull()) return own;
  }
  if (g_mainWindow && g_mainWindow->isVisible()) return OwnFrameMargins(g_mainWindow);
  return {};
}

QRect PlacementArea(const QWidget* window) {
  const QScreen* screen = g_mainWindow ? g_mainWindow->screen() : nullptr;
  if (!screen && window) screen = window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void KeepOnScreen(QWidget* window) {
  const QRect frame = FrameAround(window);
  const QRect fitted = FitInside(frame, PlacementArea(window));
  if (fitted != frame) MoveFrameTo(window, fitted);
}

void PlaceBelow(QWidget* window, const QRect& control) {
  window->ensurePolished();
  if (!window->isVisible()) window->adjustSize();
  const QRect area = PlacementArea(window);
  QRect frame = FrameAround(window);
  frame.moveTopLeft(control.bottomLeft() + QPoint(0, 1));
  if (frame.bottom() > area.bottom() && control.top() - frame.height() >= area.top())
    frame.moveBottom(control.top() - 1);
  MoveFrameTo(window, FitInside(frame, area));
}

void InstallWindowPlacement(QWidget* mainWindow) {
  g_mainWindow = mainWindow;
  static PlacementFilter* filter = nullptr;
  if (!filter) {
    filter = new PlacementFilter(qApp);
    qApp->installEventFilter(filter);
  }
}

}  // namespace vokra
