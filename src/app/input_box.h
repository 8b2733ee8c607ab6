#pragma once
// The main window's input box: a line edit that owns its keys. A key press
// goes, in this order, to the label keys (while the set's labels are
// edited), the clipboard keys, the commands' input-box keys, Escape and the
// keys that move the list; whatever none of them takes is typing.
#include <QLineEdit>
#include <functional>

class QKeyEvent;

namespace vokra {

class CommandTable;

class InputBox : public QLineEdit {
  Q_OBJECT
 public:
  InputBox(CommandTable& commands, QWidget* parent);

  // Takes a key for a label or type of the selected pair; true when taken.
  void SetLabelKeys(std::function<bool(const QKeyEvent&)> labelKeys) { labelKeys_ = std::move(labelKeys); }
  // Copies or cuts the selection its own way (rich text); false leaves it
  // to the box.
  void SetCopy(std::function<bool(bool cut)> copy) { copy_ = std::move(copy); }

  // The text was replaced from outside as if typed (a paste): the window
  // follows it as it follows typing.
  void TextReplacedAsTyped();

 signals:
  void PasteRequested();
  void EscapePressed();
  // Up, Down, Page Up and Page Down move the list's selection.
  void ListKeyPressed(QKeyEvent* key);
  void FocusEntered();

 protected:
  void keyPressEvent(QKeyEvent* key) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  CommandTable& commands_;
  std::function<bool(const QKeyEvent&)> labelKeys_;
  std::function<bool(bool cut)> copy_;
};

}  // namespace vokra
