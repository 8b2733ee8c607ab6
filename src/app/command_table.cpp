#include "app/command_table.h"

#include <QMenu>
#include <QToolBar>
#include <QWidget>

#include "app/command_icons.h"
#include "app/qt_text.h"

namespace vokra {

void CommandTable::Add(const CommandDefinition& definition) {
  QString text;
  for (int id : definition.ids) {
    text = Msg(id);
    if (!text.isEmpty()) break;
  }
  auto* action = new QAction(text, owner_);
  action->setObjectName(QStringLiteral("command%1").arg(definition.ids.front()));
  for (int id : definition.ids) {
    const QIcon icon = CommandIcon(id);
    if (icon.isNull()) continue;
    action->setIcon(icon);
    break;
  }
  if (!definition.shortcut.isEmpty()) {
    action->setShortcut(definition.shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    owner_->addAction(action);
  }
  action->setCheckable(static_cast<bool>(definition.checked));
  if (definition.group != 0) {
    QActionGroup*& group = groups_[definition.group];
    if (!group) group = new QActionGroup(owner_);
    group->addAction(action);
  }
  if (definition.run)
    QObject::connect(action, &QAction::triggered, owner_, [this, id = definition.ids.front()] { Run(id); });
  action->setEnabled(static_cast<bool>(definition.run));
  const size_t index = entries_.size();
  entries_.push_back({action, definition});
  for (int id : definition.ids) actions_[id] = index;
}

QAction* CommandTable::Action(int id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : entries_[it->second].action;
}

void CommandTable::Run(int id) {
  auto it = actions_.find(id);
  if (it == actions_.end() || suspended_) return;
  Entry& entry = entries_[it->second];
  if (!entry.definition.run || (entry.definition.enabled && !entry.definition.enabled())) return;
  entry.definition.run();
  UpdateStates();
}

void CommandTable::FillMenu(QMenu* menu, const std::vector<int>& ids,
                            const std::map<int, std::vector<int>>& submenus) const {
  for (int id : ids) {
    if (id == 0) {
      menu->addSeparator();
    } else if (id < 0) {
      const auto items = submenus.find(id);
      if (items == submenus.end()) continue;
      QMenu* submenu = menu->addMenu(Msg(-id));
      submenu->setObjectName(QStringLiteral("menu%1").arg(-id));
      FillMenu(submenu, items->second, submenus);
    } else if (QAction* action = Action(id)) {
      menu->addAction(action);
    }
  }
}

void CommandTable::FillToolBar(QToolBar* bar, const std::vector<int>& ids) const {
  for (int id : ids) {
    if (id == 0) bar->addSeparator();
    else if (QAction* action = Action(id)) bar->addAction(action);
  }
}

void CommandTable::UpdateStates() {
  for (Entry& entry : entries_) {
    const CommandDefinition& d = entry.definition;
    entry.action->setEnabled(d.run && (!d.enabled || d.enabled()));
    if (d.checked) {
      const bool on = d.checked();
      if (entry.action->isChecked() != on) entry.action->setChecked(on);
    }
  }
}

}  // namespace vokra
