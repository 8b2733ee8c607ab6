#include "app/command_table.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidget>

#include "app/menu_layout.h"
#include "app/qt_text.h"

namespace vokra {
namespace {

// The key an input-box key event stands for: keypad Enter is Return, and
// Return counts Ctrl alone among the modifiers (Shift+Return looks up as
// Return does).
QKeyCombination InputKeyOf(const QKeyEvent& key) {
  const Qt::Key code = key.key() == Qt::Key_Enter ? Qt::Key_Return : static_cast<Qt::Key>(key.key());
  Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if (code == Qt::Key_Return) modifiers &= Qt::ControlModifier;
  return QKeyCombination(modifiers, code);
}

}  // namespace

void CommandTable::Add(Command command) {
  auto* action = new QAction(Msg(command.text ? command.text : Number(command.id)), owner_);
  action->setObjectName(QStringLiteral("command%1").arg(Number(command.id)));
  if (command.picture != CommandPicture::None) action->setIcon(CommandIcon(command.picture));
  if (!command.shortcut.isEmpty()) {
    action->setShortcut(command.shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    owner_->addAction(action);
  }
  action->setCheckable(static_cast<bool>(command.checked));
  if (command.radioGroup != 0) {
    QActionGroup*& group = radioGroups_[command.radioGroup];
    if (!group) group = new QActionGroup(owner_);
    group->addAction(action);
  }
  QObject::connect(action, &QAction::triggered, owner_, [this, id = command.id] { Run(id); });
  index_[command.id] = entries_.size();
  entries_.push_back({action, std::move(command)});
}

const CommandTable::Entry* CommandTable::Find(CommandId id) const {
  auto it = index_.find(id);
  return it == index_.end() ? nullptr : &entries_[it->second];
}

QAction* CommandTable::Action(CommandId id) const {
  const Entry* entry = Find(id);
  return entry ? entry->action : nullptr;
}

void CommandTable::Run(CommandId id) {
  const Entry* entry = Find(id);
  if (!entry || suspended_) return;
  const Command& command = entry->command;
  if (!command.run || (command.enabled && !command.enabled())) return;
  command.run();
  UpdateStates();
}

bool CommandTable::RunInputKey(const QKeyEvent& key) {
  const QKeyCombination pressed = InputKeyOf(key);
  for (const Entry& entry : entries_) {
    for (const QKeySequence& keys : entry.command.inputKeys) {
      if (keys.count() != 1 || keys[0] != pressed) continue;
      Run(entry.command.id);
      return true;
    }
  }
  return false;
}

void CommandTable::FillMenuBar(QMenuBar* bar) const {
  for (const MenuLayout& layout : MenuBarLayout()) {
    QMenu* menu = bar->addMenu(Msg(layout.title));
    FillMenu(menu, layout.title);
  }
}

void CommandTable::FillMenu(QMenu* menu, int title) const {
  menu->setObjectName(QStringLiteral("menu%1").arg(title));
  for (const MenuPart& part : MenuLayoutOf(title).parts) {
    if (part.submenu != 0) {
      FillMenu(menu->addMenu(Msg(part.submenu)), part.submenu);
    } else if (part.group == MenuGroup::None) {
      menu->addSeparator();
    } else {
      for (const Entry& entry : entries_)
        if (entry.command.group == part.group && entry.command.listed) menu->addAction(entry.action);
    }
  }
}

void CommandTable::FillToolBar(QToolBar* bar, const std::vector<CommandId>& ids) const {
  for (CommandId id : ids) {
    if (id == CommandId{}) bar->addSeparator();
    else if (QAction* action = Action(id)) bar->addAction(action);
  }
}

void CommandTable::UpdateStates() {
  for (Entry& entry : entries_) {
    const Command& c = entry.command;
    entry.action->setEnabled(c.run && (!c.enabled || c.enabled()));
    if (c.checked) {
      const bool on = c.checked();
      if (entry.action->isChecked() != on) entry.action->setChecked(on);
    }
  }
}

}  // namespace vokra
