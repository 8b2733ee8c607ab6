#include "widgets/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace vokra {

WaitCursor::WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

WaitCursor::~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace vokra
