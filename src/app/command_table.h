#pragma once
// One table of every command of the menus, tool bars and accelerators. A
// command is registered once under all its identifiers, with the message
// string of its text, a shortcut, its action and its state; menus and tool
// bars are lists of identifiers that the table turns into the same QAction.
#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <functional>
#include <map>
#include <vector>

class QMenu;
class QToolBar;
class QWidget;

namespace vokra {

struct CommandDefinition {
  CommandDefinition(std::vector<int> ids_, std::function<void()> run_, std::function<bool()> enabled_ = {},
                    std::function<bool()> checked_ = {}, QKeySequence shortcut_ = {}, int group_ = 0)
      : ids(std::move(ids_)), run(std::move(run_)), enabled(std::move(enabled_)), checked(std::move(checked_)),
        shortcut(std::move(shortcut_)), group(group_) {}
  std::vector<int> ids;         // the first with a message string names the text
  std::function<void()> run;    // empty: a command of a later feature, always disabled
  std::function<bool()> enabled;  // empty: enabled whenever it can run
  std::function<bool()> checked;  // non-empty: a check mark (or radio) command
  QKeySequence shortcut;
  int group = 0;                // radio group number (0: none)
};

class CommandTable {
 public:
  explicit CommandTable(QWidget* owner) : owner_(owner) {}

  void Add(const CommandDefinition& definition);
  QAction* Action(int id) const;
  bool Has(int id) const { return actions_.count(id) != 0; }
  // Runs a command as if chosen (nothing when disabled or suspended).
  void Run(int id);
  // While suspended (a wait that keeps the events flowing), chosen
  // commands are dropped.
  void SetSuspended(bool suspended) { suspended_ = suspended; }
  bool Suspended() const { return suspended_; }

  // A menu from a list of identifiers; 0 is a separator, -N a sub-menu
  // titled with message string N holding the commands `submenus` lists under -N.
  void FillMenu(QMenu* menu, const std::vector<int>& ids,
                const std::map<int, std::vector<int>>& submenus = {}) const;
  void FillToolBar(QToolBar* bar, const std::vector<int>& ids) const;
  // Re-reads every command's enabled and checked state.
  void UpdateStates();

 private:
  struct Entry {
    QAction* action = nullptr;
    CommandDefinition definition;
  };
  QWidget* owner_;
  std::vector<Entry> entries_;
  std::map<int, size_t> actions_;
  std::map<int, QActionGroup*> groups_;
  bool suspended_ = false;
};

}  // namespace vokra
