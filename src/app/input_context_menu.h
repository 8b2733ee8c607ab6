#pragma once
// The input box's context menu: undo and redo, cut, copy, paste, delete and
// select all, as a line edit offers them, except that cut, copy and paste
// are the window's own (the paste converts web-page data, the copy keeps
// the script of the text) and that the clipboard is asked whether it has
// anything to paste through the window's clipboard, which waits only a
// short time for its owner.
#include <QObject>
#include <functional>

class QLineEdit;
class QMenu;
class QPoint;

namespace vokra {

class Clipboard;

struct InputEditActions {
  std::function<void()> paste;
  std::function<void(bool cut)> copy;
};

class InputContextMenu : public QObject {
 public:
  InputContextMenu(QLineEdit* input, Clipboard& clipboard, InputEditActions actions);

  // The menu for the box as it is now (the caller owns it).
  QMenu* Build();

 private:
  void Show(const QPoint& position);
  bool ClipboardHasText();

  QLineEdit* input_;
  Clipboard& clipboard_;
  InputEditActions actions_;
};

}  // namespace vokra
