#pragma once
// The two application-wide event filters of the hit view (see find_view.h).
#include <QObject>

namespace vokra {

class FindView;

// Key presses while the view has the focus: scrolling and copying. Keys
// are always passed on.
class FindKeyFilter : public QObject {
 public:
  explicit FindKeyFilter(FindView& view);
  ~FindKeyFilter() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FindView& view_;
};

// Wheel turns over the view scroll it by one line; the right button's
// release over the view opens its context menu.
class FindMessageFilter : public QObject {
 public:
  explicit FindMessageFilter(FindView& view);
  ~FindMessageFilter() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FindView& view_;
};

}  // namespace vokra
