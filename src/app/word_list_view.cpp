#include "app/word_list_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

#include "app/word_list_model.h"

namespace vokra {
namespace {
constexpr int kTextIndent = 3;
}

void WordListDelegate::SetSelectionColours(QColor back, QColor text, bool selectionTextFixed) {
  selectionBack_ = back;
  selectionText_ = text;
  selectionTextFixed_ = selectionTextFixed;
}

void WordListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  const bool selected = option.state & QStyle::State_Selected;
  const QVariant typeColour = index.data(WordListModel::kTypeColourRole);
  QColor back = index.data(Qt::BackgroundRole).value<QColor>();
  // Black, the colour of a type nobody coloured, is the style's text colour,
  // so that dark styles keep such rows readable.
  const bool ownColour = typeColour.isValid() && typeColour.value<QColor>() != QColor(Qt::black);
  QColor text = ownColour ? typeColour.value<QColor>() : option.palette.color(QPalette::Text);
  // A type colour too close to the row's background gives way: black on
  // light rows, the style's light text on dark ones.
  if (back.lightness() > 128 && text.lightness() > 160) text = Qt::black;
  if (back.lightness() <= 128 && text.lightness() < 100) {
    const QColor light = option.palette.color(QPalette::Text);
    text = light.lightness() > 160 ? light : QColor(Qt::white);
  }
  if (selected) {
    back = selectionBack_.isValid() ? selectionBack_ : option.palette.color(QPalette::Highlight);
    if (selectionTextFixed_ || !ownColour)
      text = selectionText_.isValid() ? selectionText_ : option.palette.color(QPalette::HighlightedText);
  }
  painter->save();
  painter->fillRect(option.rect, back);
  painter->setClipRect(option.rect);
  painter->setFont(fonts_[index.column()]);
  painter->setPen(text);
  painter->drawText(option.rect.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    index.data(Qt::DisplayRole).toString());
  painter->restore();
}

QSize WordListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
  const QFontMetrics metrics(fonts_[index.column()]);
  return {metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 2 * kTextIndent,
          metrics.height() + 2};
}

WordListView::WordListView(QWidget* parent) : QTableView(parent), delegate_(new WordListDelegate(this)) {
  setItemDelegate(delegate_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setShowGrid(false);
  setWordWrap(false);
  setTabKeyNavigation(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->hide();
  setMouseTracking(true);
}

int WordListView::RowHeight() const { return verticalHeader()->defaultSectionSize(); }

int WordListView::VisibleRows() const {
  const int height = RowHeight();
  return height < 1 ? 1 : std::max(1, viewport()->height() / height);
}

int WordListView::SelectedRow() const {
  const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
  return rows.isEmpty() ? 0 : rows.front().row();
}

void WordListView::SelectRow(int row) {
  if (!model() || model()->rowCount() == 0) return;
  row = std::clamp(row, 0, model()->rowCount() - 1);
  setCurrentIndex(model()->index(row, 0));
  selectRow(row);
}

void WordListView::keyPressEvent(QKeyEvent* event) {
  emit KeyPressed();
  const int rows = VisibleRows();
  const int row = SelectedRow();
  const int last = model() ? model()->rowCount() - 1 : 0;
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      if (ctrl) return emit MoveRequested(-1);
      if (event->key() == Qt::Key_Up && row == 0) return emit ScrollRequested(-1);
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      if (ctrl) return emit MoveRequested(1);
      if (event->key() == Qt::Key_Down && row >= last) return emit ScrollRequested(1);
      break;
    case Qt::Key_PageUp:
      if (row == 0) return emit ScrollRequested(rows > 1 ? -(rows - 1) : -1);
      break;
    case Qt::Key_PageDown:
      if (row >= last) return emit ScrollRequested(rows > 1 ? rows - 1 : 1);
      return SelectRow(last);
    default: break;
  }
  QTableView::keyPressEvent(event);
}

void WordListView::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (delta != 0) emit ScrollRequested(delta < 0 ? 1 : -1);
  event->accept();
}

void WordListView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  emit Resized();
}

}  // namespace vokra
