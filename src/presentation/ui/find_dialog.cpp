#include "presentation/ui/find_dialog.h"

#include <QApplication>
#include <QMoveEvent>
#include <QPainter>

#include "platform/settings/settings_keys.h"
#include "presentation/ui/find_text.h"
#include "presentation/ui/find_view.h"

namespace vokra {

namespace {

constexpr int kMaxSlotPoints = 14;

QFont SlotFont(const QFont& source, bool bold) {
  QFont font = source;
  if (font.pixelSize() > 0) {
    // A font sized in pixels: 14 points at the screen's resolution.
    const int limit = qRound(kMaxSlotPoints * QFontMetricsF(font).fontDpi() / 72.0);
    if (font.pixelSize() > limit) font.setPixelSize(limit);
  } else if (font.pointSizeF() > kMaxSlotPoints) {
    font.setPointSizeF(kMaxSlotPoints);
  }
  font.setStretch(QFont::AnyStretch);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  return font;
}

}  // namespace

std::array<QFont, 4> FindSlotFonts(const QFont& typedSide, const QFont& otherSide) {
  return {SlotFont(typedSide, false), SlotFont(typedSide, true), SlotFont(otherSide, false),
          SlotFont(otherSide, true)};
}

FindDialog::FindDialog(QWidget* parent, const QFont& typedSide, const QFont& otherSide,
                         const FindPlacement& placement, HitCollection* collection)
    : QDialog(parent) {
  setObjectName(QStringLiteral("findDialog"));
  setWindowTitle(CatalogText(kFindWindowTitle));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setSizeGripEnabled(true);
  setWindowIcon(QApplication::windowIcon());
  view_ = new FindView(this, collection);
  resize(placement.width, placement.height);
  move(placement.x, placement.y);
  if (placement.maximized) setWindowState(windowState() | Qt::WindowMaximized);
  const std::array<QFont, 4> fonts = FindSlotFonts(typedSide, otherSide);
  view_->setGeometry(ViewArea());
  view_->SetFonts(fonts[0], fonts[1], fonts[2], fonts[3]);
  view_->ResetSelection();
  viewCreated_ = true;
  PlaceView();
  view_->setFocus(Qt::OtherFocusReason);
}

FindDialog::~FindDialog() {
  if (view_) view_->Close();
}

QRect FindDialog::ViewArea() const {
  return rect().adjusted(kFindViewMargin, kFindViewMarginTop, -kFindViewMargin, -kFindViewMargin);
}

void FindDialog::PlaceView() {
  if (!viewCreated_) return;
  view_->setGeometry(ViewArea());  // a size change lays the text out again
  update();
}

void FindDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // A sunken frame 4 pixels outside the view: white above and left, grey
  // below and right.
  QPainter painter(this);
  const QRect frame = ViewArea().adjusted(-4, -4, 3, 3);
  painter.setPen(Qt::white);
  painter.drawLine(frame.topLeft(), frame.topRight());
  painter.drawLine(frame.topLeft(), frame.bottomLeft());
  painter.setPen(QColor(128, 128, 128));
  painter.drawLine(frame.bottomLeft(), frame.bottomRight());
  painter.drawLine(frame.topRight(), frame.bottomRight());
}

void FindDialog::StorePlace() {
  const QRect frame = frameGeometry();
  PutSetting(Setting::MainX3, frame.x());
  PutSetting(Setting::MainY3, frame.y());
  PutSetting(Setting::MainW3, width());
  PutSetting(Setting::MainH3, height());
}

void FindDialog::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  if (!isVisible() || isMinimized() || isMaximized()) return;
  if (frameGeometry().x() < 0 && frameGeometry().y() < 0) return;
  StorePlace();
}

void FindDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (isVisible() && !isMinimized() && !isMaximized()) StorePlace();
  PlaceView();
}

void FindDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !view_) return;
  if (isActiveWindow())
    view_->InstallKeyFilter();
  else
    view_->RemoveKeyFilter();
}

void FindDialog::done(int result) {
  PutSetting(Setting::Maximized3, isMaximized() ? 1 : 0);
  QDialog::done(result);
}

}  // namespace vokra
