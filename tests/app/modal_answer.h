#pragma once
// Answering a modal window a command opens: `act` runs on it as soon as a
// window of type T (whose object name is `name`, when given) is the active
// modal window; it is looked for every 10 ms until the test's patience runs out.
#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "support/fixtures.h"

namespace vokra::test {

template <class T>
void AnswerModal(std::function<void(T*)> act, const QString& name = {}, int triesLeft = kPatienceMs / 10) {
  QTimer::singleShot(10, [act, name, triesLeft] {
    auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
    if (modal && modal->isVisible() && (name.isEmpty() || modal->objectName() == name)) return act(modal);
    if (triesLeft > 0) AnswerModal<T>(act, name, triesLeft - 1);
  });
}

}  // namespace vokra::test
