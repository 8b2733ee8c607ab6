#include "app/input_box.h"

#include <QKeyEvent>

#include "app/command_table.h"

namespace vokra {

InputBox::InputBox(CommandTable& commands, QWidget* parent) : QLineEdit(parent), commands_(commands) {}

void InputBox::TextReplacedAsTyped() {
  if (!text().isEmpty()) emit textEdited(text());
}

void InputBox::keyPressEvent(QKeyEvent* key) {
  if (labelKeys_ && labelKeys_(*key)) return;
  if (key->matches(QKeySequence::Paste)) {
    emit PasteRequested();
    return;
  }
  const bool cut = key->matches(QKeySequence::Cut);
  if ((cut || key->matches(QKeySequence::Copy)) && copy_ && copy_(cut)) return;
  if (commands_.RunInputKey(*key)) return;
  switch (key->key()) {
    case Qt::Key_Escape:
      emit EscapePressed();
      return;
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
      emit ListKeyPressed(key);
      return;
    default:
      QLineEdit::keyPressEvent(key);
  }
}

void InputBox::focusInEvent(QFocusEvent* event) {
  emit FocusEntered();
  QLineEdit::focusInEvent(event);
}

}  // namespace vokra
