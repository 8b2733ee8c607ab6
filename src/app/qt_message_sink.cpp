#include "app/qt_message_sink.h"

#include <QApplication>
#include <QMessageBox>

#include "app/qt_text.h"

namespace vokra {

void QtMessageSink::ShowMessage(int number) {
  QMessageBox::warning(QApplication::activeWindow(), Msg(405000), Msg(number));
}

void QtMessageSink::ShowMessageNaming(int number, const std::string& name) {
  QMessageBox::warning(QApplication::activeWindow(), Msg(405000),
                       Msg(number).replace(QStringLiteral("%s"), QString::fromStdString(name)));
}

void QtMessageSink::ShowText(const std::string& text, const std::string& caption) {
  QMessageBox::warning(QApplication::activeWindow(), ToQString(caption), ToQString(text));
}

}  // namespace vokra
