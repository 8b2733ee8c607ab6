#pragma once
// The found-sentence window: a resizable, maximisable modal window that
// hosts the hit view and remembers its place in section "Screen Layout 3"
// (MainX3, MainY3, MainW3, MainH3 written on moves and restored resizes,
// Maximized3 on close).
#include <QDialog>
#include <array>

#include "presentation/hit_collection.h"

namespace vokra {

class FindView;

// Where the window opens (already brought onto the screen by the host).
struct FindPlacement {
  int x = 0, y = 0, width = 640, height = 480;
  bool maximized = false;
};

// The four fonts of the view from the two language fonts: slot 1 the typed
// side's font in normal weight, slot 2 the same in bold, slot 3 and slot 4
// the other side's; a size above 14 points is lowered to 14.
std::array<QFont, 4> FindSlotFonts(const QFont& typedSide, const QFont& otherSide);

class FindDialog : public QDialog {
  Q_OBJECT
 public:
  FindDialog(QWidget* parent, const QFont& typedSide, const QFont& otherSide,
              const FindPlacement& placement, HitCollection* collection = nullptr);
  ~FindDialog() override;

  FindView* view() const { return view_; }
  // The view's rectangle inside the window's client area.
  QRect ViewArea() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void done(int result) override;

 private:
  void PlaceView();
  void StorePlace();

  FindView* view_ = nullptr;
  bool viewCreated_ = false;
};

// The margins between the window's client area and the view.
constexpr int kFindViewMarginTop = 18;
constexpr int kFindViewMargin = 15;

}  // namespace vokra
