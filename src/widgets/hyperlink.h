#pragma once
// A hyperlink in a dialog: underlined text in blue (0, 0, 255), before and
// after a visit alike, in the highlight colour while the mouse is over it,
// with the pointing hand. A click or Space/Enter while it has the focus
// emits activated().
#include <QLabel>

namespace vokra {

class Hyperlink : public QLabel {
  Q_OBJECT
 public:
  explicit Hyperlink(const QString& text, QWidget* parent = nullptr);

  bool IsHot() const { return hot_; }

 signals:
  void activated();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowColour();

  bool hot_ = false;
};

}  // namespace vokra
