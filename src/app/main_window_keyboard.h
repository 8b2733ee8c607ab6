#pragma once
// The main window's side of the keyboard remapper: the keyboard settings
// command, the keyboard pane of the status bar, the languages of the two
// sides (home; the open dictionary's), the side the input box types (the
// direction's headword side), and remapping switched on only while the
// program is the active application.
#include <QObject>
#include <QString>

namespace vokra {

class CDictEngine;
class CommandTable;
class MainWindow;

class MainWindowKeyboard : public QObject {
 public:
  MainWindowKeyboard(MainWindow& window, CDictEngine& engine);
  ~MainWindowKeyboard() override;

  // Registers the keyboard settings command; call once the input box exists.
  void AddCommands(CommandTable& commands);
  // Tells the remapper the languages of both sides and makes the side of
  // the current direction the typed one; call after every dictionary or
  // direction change.
  void Follow();
  // The keyboard pane's text (message string 5, 7, 8 or nothing).
  QString StateText() const;

 private:
  void OpenSettings();
  int InputSide() const;

  MainWindow& window_;
  CDictEngine& engine_;
};

}  // namespace vokra
