#pragma once
// Acting on windows that commands open modally: the action runs from the
// event loop of the modal window once it is shown.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "support/fixtures.h"

namespace vokra::test {

// Acts on the next visible top-level window of type W once it is there,
// looking every 10 ms until the test's patience runs out.
template <typename W>
void WhenOpen(std::function<void(W&)> act, int triesLeft = kPatienceMs / 10) {
  QTimer::singleShot(triesLeft == kPatienceMs / 10 ? 0 : 10, [act, triesLeft] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* window = qobject_cast<W*>(widget);
      if (window && window->isVisible()) return act(*window);
    }
    if (triesLeft > 0) WhenOpen<W>(act, triesLeft - 1);
  });
}

}  // namespace vokra::test
