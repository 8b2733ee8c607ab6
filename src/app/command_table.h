#pragma once
// One table of every command of the menus, tool bars and keys. Each command
// is declared once, with designated initializers, by the part of the window
// it belongs to:
//
//   commands.Add({.id = CommandId::SearchList,
//                 .picture = CommandPicture::ListSearch,
//                 .shortcut = QKeySequence::Find,
//                 .group = MenuGroup::SearchLists,
//                 .run = [this] { SearchList(); },
//                 .enabled = open});
//
// The table turns the declaration into one QAction; the menus are built from
// the groups (menu_layout.h) and the tool bars from lists of names.
#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <functional>
#include <map>
#include <vector>

#include "app/command_icons.h"
#include "app/command_id.h"

class QKeyEvent;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace vokra {

struct Command {
  CommandId id;
  // The catalog number of the text, when it is not the id's own.
  int text = 0;
  CommandPicture picture = CommandPicture::None;
  // A shortcut of the whole window, shown in the menu.
  QKeySequence shortcut;
  // Keys that run the command while the input box has the focus (not shown).
  std::vector<QKeySequence> inputKeys;
  MenuGroup group = MenuGroup::None;
  // False keeps the command out of its menu group (a set not installed).
  bool listed = true;
  std::function<void()> run;
  std::function<bool()> enabled;  // empty: always enabled
  std::function<bool()> checked;  // non-empty: a check mark (or radio) command
  int radioGroup = 0;             // commands of one number > 0 are radio items
};

class CommandTable {
 public:
  explicit CommandTable(QWidget* owner) : owner_(owner) {}

  void Add(Command command);
  QAction* Action(CommandId id) const;
  // Runs a command as if chosen (nothing when disabled or suspended).
  void Run(CommandId id);
  // Runs the command the input box's key stands for; false when none does.
  bool RunInputKey(const QKeyEvent& key);
  // While suspended (a wait that keeps the events flowing), chosen
  // commands are dropped.
  void SetSuspended(bool suspended) { suspended_ = suspended; }
  bool Suspended() const { return suspended_; }

  // The menus of the menu bar, from the groups' commands in order.
  void FillMenuBar(QMenuBar* bar) const;
  // A tool bar of commands; CommandId{} stands for a separator.
  void FillToolBar(QToolBar* bar, const std::vector<CommandId>& ids) const;
  // Re-reads every command's enabled and checked state.
  void UpdateStates();

 private:
  struct Entry {
    QAction* action = nullptr;
    Command command;
  };
  void FillMenu(QMenu* menu, int title) const;
  const Entry* Find(CommandId id) const;

  QWidget* owner_;
  std::vector<Entry> entries_;
  std::map<CommandId, size_t> index_;
  std::map<int, QActionGroup*> radioGroups_;
  bool suspended_ = false;
};

}  // namespace vokra
