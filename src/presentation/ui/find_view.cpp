#include "presentation/ui/find_view.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <string_view>

#include "presentation/hit_style.h"
#include "presentation/ui/find_selection.h"
#include "presentation/ui/find_text.h"
#include "presentation/ui/find_view_accessible.h"
#include "presentation/ui/find_view_filters.h"

namespace vokra {

namespace {

FindView* g_current = nullptr;

QColor ToQColor(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
Colour FromQColor(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }

// The colours the view draws in: the stored set, except that under a dark
// palette the colours nobody changed from their light defaults become their
// dark counterparts (the window's background and text, lighter marks).
FindColourSet ShownColours(const QPalette& palette) {
  FindColourSet colours = FindColours();
  if (palette.color(QPalette::Base).lightness() >= 128) return colours;
  const FindColourSet defaults = DefaultFindColours();
  const std::pair<int, Colour> dark[] = {
      {kColourBackground, FromQColor(palette.color(QPalette::Base))},
      {kColourText1, FromQColor(palette.color(QPalette::Text))},
      {kColourWord, Rgb(0xFF, 0x7A, 0x7A)},
      {kColourText2, Rgb(0x8A, 0xB8, 0xFF)},
      {kColourSyn, Rgb(0x7C, 0xD9, 0x7C)},
  };
  for (const auto& [slot, colour] : dark)
    if (colours[slot] == defaults[slot]) colours[slot] = colour;
  return colours;
}

}  // namespace

FindView::FindView(QWidget* owner, HitCollection* collection)
    : QWidget(owner), collection_(collection ? collection : FindCollection()) {
  if (!collection_) collection_ = &empty_;
  InstallFindViewAccessibility();
  setObjectName(QStringLiteral("findView"));
  setAccessibleName(CatalogText(kFindViewName));
  setAccessibleDescription(CatalogText(kFindViewDescription));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  bar_ = new QScrollBar(Qt::Vertical, this);
  bar_->setObjectName(QStringLiteral("findViewScrollBar"));
  bar_->setTracking(false);  // a thumb drag moves the text on release
  bar_->setRange(0, 0);
  bar_->hide();
  connect(bar_, &QScrollBar::actionTriggered, this, [this] { ResetSelection(); });
  connect(bar_, &QScrollBar::valueChanged, this, [this] {
    update();
    if (QAccessible::isActive()) {
      QAccessibleEvent moved(this, QAccessible::VisibleDataChanged);
      QAccessible::updateAccessibility(&moved);
    }
  });
  g_current = this;
  messageFilter_ = std::make_unique<FindMessageFilter>(*this);
}

FindView::~FindView() { Close(); }

FindView* FindView::Current() { return g_current; }

void FindView::Close() {
  keyFilter_.reset();
  messageFilter_.reset();
  delete menu_;
  if (g_current == this) g_current = nullptr;
}

void FindView::SetFonts(const QFont& font1, const QFont& font2, const QFont& font3, const QFont& font4) {
  fonts_.Set(font1, font2, font3, font4);
  Relayout();
}

int FindView::LineStep() const { return std::max(1, fonts_.LineHeight(kBlockPlain)); }

int FindView::TextWidth() const { return width() - (bar_->isHidden() ? 0 : bar_->width()); }

void FindView::LayoutFor(int width) { layout_.Layout(*collection_, fonts_, width); }

void FindView::Relayout() {
  const QString before = layout_.PlainText();
  const int barWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  LayoutFor(width());
  const int client = ClientHeight();
  if (collection_->extent.bottom > client) {
    LayoutFor(width() - barWidth);
    bar_->setGeometry(width() - barWidth, 0, barWidth, client);
    bar_->setRange(0, collection_->extent.bottom - client);
    bar_->setValue(0);
    bar_->show();
  } else {
    bar_->setRange(0, 0);
    bar_->hide();
  }
  bar_->setSingleStep(LineStep());
  bar_->setPageStep(std::max(1, client));
  layoutDone_ = true;
  laidOutFor_ = size();
  update();
  if (QAccessible::isActive()) {
    QAccessibleTextUpdateEvent changed(this, 0, before, layout_.PlainText());
    QAccessible::updateAccessibility(&changed);
  }
}

void FindView::resizeEvent(QResizeEvent*) {
  // A window shown for the first time delivers the size it was given
  // before: the text is already laid out for it.
  if (layoutDone_ && size() != laidOutFor_) Relayout();
}

// ---- Selection -------------------------------------------------------------

void FindView::ResetSelection() {
  HitSelection& s = collection_->selection;
  s.anchor = HitPoint{};
  s.band = HitRect{};
  update();
  NotifySelectionChanged();
}

QString FindView::CollectSelection(std::string* bytes) {
  HitSelection& s = collection_->selection;
  s.copyText.clear();
  s.collecting = true;
  PaintRuns(nullptr, true);
  s.collecting = false;
  if (bytes) *bytes = s.copyText;
  return FromCp1250(s.copyText);
}

bool FindView::HasSelection() { return !CollectSelection(nullptr).isEmpty(); }

QString FindView::SelectedText() { return CollectSelection(nullptr); }

FindView::TextRange FindView::SelectedRange() const {
  TextRange range{-1, -1};
  ForEachVisibleRun([&](int, const FindRun& run, int offset, int top, int lineHeight) {
    const SelectedSpan span = SelectedPartOf(run, top, lineHeight);
    if (span.to <= span.from) return;
    if (range.start < 0) range.start = offset + span.from;
    range.end = offset + span.to;
  });
  return range.start < 0 ? TextRange{} : range;
}

void FindView::SelectRange(int start, int end) {
  // The first and the last character that lie in runs (not a block's line feed).
  start = std::max(start, 0);
  end = std::min(end, static_cast<int>(layout_.PlainText().size()));
  while (start < end && layout_.RunAtOffset(start).block < 0) ++start;
  while (start < end && layout_.RunAtOffset(end - 1).block < 0) --end;
  if (start >= end) return ResetSelection();
  const FindLayout::RunPlace first = layout_.RunAtOffset(start);
  const FindLayout::RunPlace last = layout_.RunAtOffset(end - 1);
  const FindBlockLayout& firstBlock = layout_.Block(first.block);
  const FindRun& firstRun = firstBlock.runs[static_cast<size_t>(first.run)];
  const int firstLine = firstRun.bottom - firstBlock.lineHeight;
  if (firstLine < ScrollPosition() || firstLine + firstBlock.lineHeight > ScrollPosition() + ClientHeight())
    bar_->setValue(firstLine);
  // A boundary one pixel right of a character's left edge: the characters
  // before it lie left of it, that one does not.
  auto boundary = [&](const FindLayout::RunPlace& place, int characters) {
    const FindBlockLayout& block = layout_.Block(place.block);
    const FindRun& run = block.runs[static_cast<size_t>(place.run)];
    const int x = run.x + fonts_.Metrics(run.font).horizontalAdvance(run.text.left(characters)) + 1;
    const int middle = run.bottom - block.lineHeight / 2 - ScrollPosition();
    return HitPoint{x, middle};
  };
  const HitPoint from = boundary(first, start - first.offset);
  const HitPoint to = boundary(last, end - last.offset);
  HitSelection& s = collection_->selection;
  s.anchor = from;
  s.band = SelectionBand(from, to);
  update();
  NotifySelectionChanged();
}

void FindView::NotifySelectionChanged() {
  if (!QAccessible::isActive()) return;
  const TextRange range = SelectedRange();
  QAccessibleTextSelectionEvent changed(this, range.start, range.end);
  QAccessible::updateAccessibility(&changed);
}

bool FindView::CopySelection() {
  const QString text = CollectSelection(nullptr);
  if (text.isEmpty()) return false;
  QApplication::clipboard()->setText(text);
  return true;
}

void FindView::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (event->button() != Qt::LeftButton) return;
  HitSelection& s = collection_->selection;
  const QPoint p = event->position().toPoint();
  s.anchor = HitPoint{p.x(), p.y()};
  s.band = HitRect{p.x(), p.y(), p.x(), p.y()};
  s.lastClass = 0;
  update();
  NotifySelectionChanged();
}

void FindView::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() != Qt::LeftButton) return;
  if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) return;
  const QPoint p = event->position().toPoint();
  collection_->selection.band = SelectionBand(collection_->selection.anchor, HitPoint{p.x(), p.y()});
  update();
  NotifySelectionChanged();
}

void FindView::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void FindView::mouseDoubleClickEvent(QMouseEvent*) { setFocus(Qt::MouseFocusReason); }

void FindView::keyReleaseEvent(QKeyEvent* event) {
  // Without the key filter the arrow keys still scroll, on release.
  if (!keyFilter_ && event->key() == Qt::Key_Up) return ScrollBy(Scroll::LineUp);
  if (!keyFilter_ && event->key() == Qt::Key_Down) return ScrollBy(Scroll::LineDown);
  QWidget::keyReleaseEvent(event);
}

// ---- Scrolling -------------------------------------------------------------

void FindView::ScrollBy(Scroll how) {
  bar_->setSingleStep(LineStep());
  switch (how) {
    case Scroll::LineUp: bar_->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case Scroll::LineDown: bar_->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case Scroll::PageUp: bar_->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case Scroll::PageDown: bar_->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    case Scroll::Top: bar_->triggerAction(QAbstractSlider::SliderToMinimum); break;
    case Scroll::Bottom: bar_->triggerAction(QAbstractSlider::SliderToMaximum); break;
  }
}

int FindView::ScrollPosition() const { return bar_->value(); }
int FindView::ScrollMaximum() const { return bar_->maximum(); }
bool FindView::ScrollBarShown() const { return !bar_->isHidden(); }

void FindView::InstallKeyFilter() {
  if (!keyFilter_) keyFilter_ = std::make_unique<FindKeyFilter>(*this);
}

void FindView::RemoveKeyFilter() { keyFilter_.reset(); }

void FindView::ShowContextMenu(const QPoint& globalPos) {
  delete menu_;
  menu_ = new QMenu(this);
  menu_->setObjectName(QStringLiteral("findViewMenu"));
  QAction* copy = menu_->addAction(CatalogText(kFindCopyItem));
  copy->setEnabled(HasSelection());
  connect(copy, &QAction::triggered, this, [this] { CopySelection(); });
  menu_->popup(globalPos);
}

// ---- Painting --------------------------------------------------------------

void FindView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintRuns(&painter, false);
}

void FindView::ForEachVisibleRun(const RunVisitor& visit) const {
  const int client = ClientHeight();
  if (client <= 0 || width() <= 0) return;
  const int scroll = ScrollPosition();
  for (int b = layout_.FirstBlockBelow(scroll); b < layout_.BlockCount(); ++b) {
    const FindBlockLayout& block = layout_.Block(b);
    if (block.top - scroll > client) break;  // nothing below the visible bottom is drawn
    int offset = block.textStart;
    for (const FindRun& run : block.runs) {
      const int top = run.bottom - block.lineHeight - scroll;
      if (top > client) break;
      visit(b, run, offset, top, block.lineHeight);
      offset += static_cast<int>(run.text.size());
    }
  }
}

SelectedSpan FindView::SelectedPartOf(const FindRun& run, int top, int lineHeight) const {
  const QFontMetrics& metrics = fonts_.Metrics(run.font);
  return SelectedPart(collection_->selection.band, HitRect{run.x, top, run.x + run.width, top + lineHeight},
                      static_cast<int>(run.text.size()),
                      [&](int n) { return run.x + (n <= 0 ? 0 : metrics.horizontalAdvance(run.text.left(n))); });
}

void FindView::PaintRuns(QPainter* painter, bool collecting) {
  const FindColourSet colours = ShownColours(palette());
  if (painter && erase_) painter->fillRect(rect(), ToQColor(colours[kColourBackground]));
  const HitSelection& s = collection_->selection;
  breakPending_ = false;
  int lastBlock = -1;
  ForEachVisibleRun([&](int b, const FindRun& run, int, int top, int lineHeight) {
    // Text of two blocks is separated by a line break; the break is held
    // back until this block adds text, so a selection never ends in one.
    if (b != lastBlock && collecting && b > 0 && s.lastClass >= 1) breakPending_ = true;
    lastBlock = b;
    PaintRun(painter, run, top, lineHeight, collecting);
  });
}

void FindView::PaintRun(QPainter* painter, const FindRun& run, int top, int lineHeight, bool collecting) {
  HitSelection& s = collection_->selection;
  const QFontMetrics& metrics = fonts_.Metrics(run.font);
  const int length = static_cast<int>(run.text.size());
  auto advance = [&](int n) { return n <= 0 ? 0 : metrics.horizontalAdvance(run.text.left(n)); };
  const SelectedSpan span = SelectedPartOf(run, top, lineHeight);
  s.lastClass = span.runClass;
  if (collecting && span.to > span.from) {
    std::string_view part(run.bytes);
    part = part.substr(static_cast<size_t>(span.from), static_cast<size_t>(span.to - span.from));
    if (s.copyText.empty() || breakPending_) {
      // A line begins: its leading blanks are left out, and the break
      // waits for the first character that is not one.
      const size_t text = part.find_first_not_of(' ');
      part = text == std::string_view::npos ? std::string_view() : part.substr(text);
      if (!part.empty() && !s.copyText.empty()) s.copyText += '\n';
    }
    if (!part.empty()) {
      breakPending_ = false;
      s.copyText += part;
    }
  }
  if (!painter) return;
  const FindColourSet colours = ShownColours(palette());
  const QColor background = ToQColor(colours[kColourBackground]);
  const QColor text = ToQColor(colours[run.colour]);
  painter->setFont(fonts_.Font(run.font));
  auto draw = [&](int from, int to, const QColor& back, const QColor& fore) {
    if (to <= from) return;
    const int left = run.x + advance(from);
    const int right = to == length ? run.x + run.width : run.x + advance(to);
    // The runs are opaque; where the whole view was just filled with the
    // same colour there is nothing left to fill.
    if (!erase_ || back != background) painter->fillRect(QRect(left, top, right - left, lineHeight), back);
    if (run.space) return;  // a blank draws no glyph
    painter->setPen(fore);
    if (from > 0 || to < length) return painter->drawText(left, top + metrics.ascent(), run.text.mid(from, to - from));
    // A whole run is drawn from its shaped text: painting repeats on every
    // scroll step, and shaping a word costs more than drawing it.
    if (run.glyphs.text().isEmpty()) {
      run.glyphs.setTextFormat(Qt::PlainText);
      run.glyphs.setText(run.text);
      run.glyphs.prepare(QTransform(), fonts_.Font(run.font));
    }
    painter->drawStaticText(left, top, run.glyphs);
  };
  if (span.to <= span.from) return draw(0, length, background, text);
  draw(0, span.from, background, text);
  draw(span.from, span.to, palette().color(QPalette::Highlight), palette().color(QPalette::HighlightedText));
  draw(span.to, length, background, text);
}

}  // namespace vokra
