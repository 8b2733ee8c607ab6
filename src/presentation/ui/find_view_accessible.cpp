#include "presentation/ui/find_view_accessible.h"

#include <QScrollBar>

#include "presentation/hit_style.h"
#include "presentation/ui/find_view.h"

namespace vokra {

namespace {

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String("vokra::FindView") && object && object->isWidgetType())
    return new FindViewAccessible(static_cast<FindView*>(object));
  return nullptr;
}

QString CssColour(Colour c) {
  return QStringLiteral("rgb(%1,%2,%3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
}

}  // namespace

void InstallFindViewAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

FindViewAccessible::FindViewAccessible(FindView* view) : QAccessibleWidget(view, QAccessible::StaticText) {}

FindView* FindViewAccessible::view() const { return static_cast<FindView*>(widget()); }

void* FindViewAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString FindViewAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return view()->layout().PlainText();
  return QAccessibleWidget::text(t);
}

QAccessible::State FindViewAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.readOnly = true;
  s.multiLine = true;
  s.selectableText = true;
  return s;
}

void FindViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0) return;
  const FindView::TextRange range = view()->SelectedRange();
  *startOffset = range.start;
  *endOffset = range.end;
}

int FindViewAccessible::selectionCount() const {
  const FindView::TextRange range = view()->SelectedRange();
  return range.end > range.start ? 1 : 0;
}

// The view has one selection: adding one replaces it.
void FindViewAccessible::addSelection(int startOffset, int endOffset) {
  view()->SelectRange(startOffset, endOffset);
}

void FindViewAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) view()->ResetSelection();
}

void FindViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) view()->SelectRange(startOffset, endOffset);
}

// There is no text cursor; the end of the selection stands for it.
int FindViewAccessible::cursorPosition() const { return view()->SelectedRange().end; }
void FindViewAccessible::setCursorPosition(int) {}

QString FindViewAccessible::text(int startOffset, int endOffset) const {
  const QString& all = view()->layout().PlainText();
  startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
  if (endOffset < 0 || endOffset > all.size()) endOffset = static_cast<int>(all.size());
  return endOffset > startOffset ? all.mid(startOffset, endOffset - startOffset) : QString();
}

int FindViewAccessible::characterCount() const { return static_cast<int>(view()->layout().PlainText().size()); }

QRect FindViewAccessible::characterRect(int offset) const {
  const FindLayout& layout = view()->layout();
  const FindLayout::RunPlace place = layout.RunAtOffset(offset);
  if (place.block < 0) return {};
  const FindBlockLayout& block = layout.Block(place.block);
  const FindRun& run = block.runs[static_cast<size_t>(place.run)];
  const QFontMetrics& metrics = view()->fonts().Metrics(run.font);
  const int i = offset - place.offset;
  const int left = run.x + metrics.horizontalAdvance(run.text.left(i));
  const int width = metrics.horizontalAdvance(run.text.mid(i, 1));
  const QRect local(left, run.bottom - block.lineHeight - view()->ScrollPosition(), width, block.lineHeight);
  return QRect(view()->mapToGlobal(local.topLeft()), local.size());
}

int FindViewAccessible::offsetAtPoint(const QPoint& point) const {
  const FindLayout& layout = view()->layout();
  const QPoint p = view()->mapFromGlobal(point) + QPoint(0, view()->ScrollPosition());
  for (int b = layout.FirstBlockBelow(p.y()); b < layout.BlockCount(); ++b) {
    const FindBlockLayout& block = layout.Block(b);
    if (block.top > p.y()) break;
    int offset = block.textStart;
    for (const FindRun& run : block.runs) {
      const bool onLine = p.y() >= run.bottom - block.lineHeight && p.y() < run.bottom;
      if (onLine && p.x() >= run.x && p.x() < run.x + run.width) {
        const QFontMetrics& metrics = view()->fonts().Metrics(run.font);
        for (int i = 0; i < run.text.size(); ++i)
          if (run.x + metrics.horizontalAdvance(run.text.left(i + 1)) > p.x()) return offset + i;
        return offset + static_cast<int>(run.text.size()) - 1;
      }
      offset += static_cast<int>(run.text.size());
    }
  }
  return -1;
}

void FindViewAccessible::scrollToSubstring(int startIndex, int) {
  const FindLayout& layout = view()->layout();
  const FindLayout::RunPlace place = layout.RunAtOffset(startIndex);
  if (place.block < 0) return;
  const FindBlockLayout& block = layout.Block(place.block);
  auto* bar = view()->findChild<QScrollBar*>();
  if (bar) bar->setValue(block.runs[static_cast<size_t>(place.run)].bottom - block.lineHeight);
}

QString FindViewAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  const FindLayout& layout = view()->layout();
  const FindLayout::RunPlace place = layout.RunAtOffset(offset);
  if (place.block < 0) {
    *startOffset = *endOffset = offset;
    return {};
  }
  const FindRun& run = layout.Block(place.block).runs[static_cast<size_t>(place.run)];
  *startOffset = place.offset;
  *endOffset = place.offset + static_cast<int>(run.text.size());
  const QFont& font = view()->fonts().Font(run.font);
  const FindColourSet& colours = FindColours();
  const bool marked = run.colour == kColourWord || run.colour == kColourSyn;
  return QStringLiteral("font-family:\"%1\";font-size:%2pt;font-weight:%3;color:%4;background-color:%5;marked:%6")
      .arg(font.family())
      .arg(font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize())
      .arg(static_cast<int>(font.weight()))
      .arg(CssColour(colours[run.colour]), CssColour(colours[kColourBackground]),
           marked ? QStringLiteral("true") : QStringLiteral("false"));
}

}  // namespace vokra
