#pragma once
// The four columns of the word list in one table view: whole rows are
// selected, each column drawn in its own font, rows coloured by type. The
// view has no scroll bar of its own (the alphabet scale beside it is the
// window's); keys and the wheel that leave the visible rows ask the window
// to move the dictionary.
#include <QStyledItemDelegate>
#include <QTableView>
#include <array>

namespace vokra {

class WordListDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void SetFonts(const std::array<QFont, 4>& fonts) { fonts_ = fonts; }
  const QFont& FontOf(int column) const { return fonts_[column]; }
  // Selected rows: this background; the text in the selection colour when
  // `selectionTextFixed`, else in the row's type colour.
  void SetSelectionColours(QColor back, QColor text, bool selectionTextFixed);
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  std::array<QFont, 4> fonts_;
  QColor selectionBack_, selectionText_;
  bool selectionTextFixed_ = true;
};

class WordListView : public QTableView {
  Q_OBJECT
 public:
  explicit WordListView(QWidget* parent = nullptr);
  WordListDelegate* delegate() const { return delegate_; }
  // Rows that fit into the view at the current row height (at least 1).
  int VisibleRows() const;
  int RowHeight() const;
  int SelectedRow() const;
  void SelectRow(int row);

 signals:
  // Move the dictionary by n records (keys past the edge, the wheel).
  void ScrollRequested(long n);
  // A move command (Ctrl+arrows): -1 up, +1 down.
  void MoveRequested(int direction);
  // Any key in the list.
  void KeyPressed();
  void Resized();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  WordListDelegate* delegate_;
};

}  // namespace vokra
