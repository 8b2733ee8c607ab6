#pragma once
// The hit view: the custom-drawn, vertically scrolling window that shows the
// hit collection. Every word run is drawn opaquely in the font and colour
// its style codes select; a band dragged with the left mouse button selects
// text in reading order, and the selection is copied as plain text (blocks
// separated by "\n" without the blanks that begin them, wrapped lines joined
// by the blank between words).
//
// Keys and the wheel reach the view through two application-wide event
// filters, so they work inside the modal window that hosts it: the key
// filter (Page Up/Down, Home, End, Up, Down scroll; Ctrl+C and Ctrl+Insert
// copy), installed by the host while its window is active and acting only
// while the view has the focus; and the message filter (wheel over the
// view scrolls one line; a right click opens the context menu with its copy
// item), installed for as long as the view exists.
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "presentation/hit_collection.h"
#include "presentation/ui/find_fonts.h"
#include "presentation/ui/find_layout.h"
#include "presentation/ui/find_selection.h"

class QScrollBar;

namespace vokra {

class FindKeyFilter;
class FindMessageFilter;

class FindView : public QWidget {
  Q_OBJECT
 public:
  // Shows `collection` (the application's collection when null). Becomes the
  // current view and installs the message filter.
  explicit FindView(QWidget* owner, HitCollection* collection = nullptr);
  ~FindView() override;

  // The view that exists now, or null.
  static FindView* Current();

  void SetFonts(const QFont& font1, const QFont& font2, const QFont& font3, const QFont& font4);
  // Lays the text out for the client width, narrower by the scroll bar
  // when the text is taller than the view; the scroll position goes to 0.
  void Relayout();
  void ResetSelection();
  // Whether the band holds any text.
  bool HasSelection();
  // Puts the selected text on the clipboard; false when nothing is selected.
  bool CopySelection();
  // The text CopySelection would copy (UTF-16), empty when none.
  QString SelectedText();
  // The selection as characters [start, end) of the layout's plain text;
  // start == end when nothing is selected.
  struct TextRange {
    int start = 0;
    int end = 0;
  };
  TextRange SelectedRange() const;
  // Selects the characters [start, end) of the plain text as a drag over
  // them would, after scrolling the first of them into view when needed.
  void SelectRange(int start, int end);

  enum class Scroll { LineUp, LineDown, PageUp, PageDown, Top, Bottom };
  // Every scroll request clears the selection first.
  void ScrollBy(Scroll how);
  int ScrollPosition() const;
  int ScrollMaximum() const;
  bool ScrollBarShown() const;
  int LineStep() const;

  // The key filter, installed by the host while its window is active.
  void InstallKeyFilter();
  void RemoveKeyFilter();
  bool KeyFilterInstalled() const { return keyFilter_ != nullptr; }
  // Removes both filters, destroys the context menu and stops being the
  // current view.
  void Close();

  // Opens the context menu at a global position (the right button's release).
  void ShowContextMenu(const QPoint& globalPos);
  QMenu* ContextMenu() const { return menu_; }

  HitCollection* collection() const { return collection_; }
  const FindLayout& layout() const { return layout_; }
  const FindFonts& fonts() const { return fonts_; }
  // The width the text is laid out for.
  int TextWidth() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  // Calls visit(block, run, offset of the run in the plain text, top of its
  // line in view coordinates, line height) for every run painting draws.
  using RunVisitor = std::function<void(int, const FindRun&, int, int, int)>;
  void ForEachVisibleRun(const RunVisitor& visit) const;
  // The part of a run that lies in the selection band.
  SelectedSpan SelectedPartOf(const FindRun& run, int top, int lineHeight) const;
  // Draws the visible runs (painter null: only collects the selection).
  void PaintRuns(QPainter* painter, bool collecting);
  void PaintRun(QPainter* painter, const FindRun& run, int top, int lineHeight, bool collecting);
  void NotifySelectionChanged();
  QString CollectSelection(std::string* bytes);
  void LayoutFor(int width);
  int ClientHeight() const { return height(); }

  HitCollection* collection_;
  HitCollection empty_;        // shown when there is no collection
  FindFonts fonts_;
  FindLayout layout_;
  QScrollBar* bar_ = nullptr;
  QPointer<QMenu> menu_;
  std::unique_ptr<FindKeyFilter> keyFilter_;
  std::unique_ptr<FindMessageFilter> messageFilter_;
  bool erase_ = true;
  bool layoutDone_ = false;
  QSize laidOutFor_;           // the view's size at the last layout
  bool breakPending_ = false;  // a block break waits for the next collected text
};

}  // namespace vokra
