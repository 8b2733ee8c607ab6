#pragma once
// The main window's dictionary editing: new pair (empty, from the input,
// a copy), edit (also a double click on the list), delete, undelete, the
// moves inside a homograph group (Ctrl+arrows in the list) and the label
// keys F3-F9, over the engine's locked writes; the entry editor opens for
// new and changed pairs.
#include <QObject>

class QKeyEvent;

#include "editing/label_keys.h"
#include "editing/pair_editing.h"

namespace vokra {

class CDictEngine;
class CommandTable;
class MainWindow;

class MainWindowEditing : public QObject, private EditingHost {
  Q_OBJECT
 public:
  MainWindowEditing(MainWindow& window, CDictEngine& engine);
  ~MainWindowEditing() override;

  // Registers the editing commands; call once the list and input exist.
  void AddCommands(CommandTable& commands);

 protected:
  // The label keys of the list (the input box asks TakeLabelKey itself).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Acts on a label key (while labels are edited); true when it was one.
  bool TakeLabelKey(const QKeyEvent& key);
  void ShowMessage(int number) override;
  void ShowMessageNaming(int number, const std::string& name) override;
  bool Confirm(int number) override;
  bool RunEditor(EditorFields* fields, int firstField) override;
  void Beep() override;

  ListPlace CurrentPlace() const;
  void Show(const EditOutcome& outcome);
  bool LabelsOn() const;
  void RunLabelAction(const LabelKeys::Result& result);

  MainWindow& window_;
  CDictEngine& engine_;
  PairEditing editing_;
  LabelKeys labelKeys_;
  CommandTable* commands_ = nullptr;
};

}  // namespace vokra
