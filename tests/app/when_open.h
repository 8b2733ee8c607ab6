#pragma once
// Acting on windows that commands open modally: the action runs from the
// event loop of the modal window once it is shown.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace vokra::test {

// Acts on the next visible top-level window of type W once it is there,
// trying for about three seconds.
template <typename W>
void WhenOpen(std::function<void(W&)> act, int triesLeft = 300) {
  QTimer::singleShot(triesLeft == 300 ? 0 : 10, [act, triesLeft] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* window = qobject_cast<W*>(widget);
      if (window && window->isVisible()) return act(*window);
    }
    if (triesLeft > 0) WhenOpen<W>(act, triesLeft - 1);
  });
}

}  // namespace vokra::test
