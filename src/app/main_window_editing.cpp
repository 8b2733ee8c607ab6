#include "app/main_window_editing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>

#include "app/command_table.h"
#include "app/help_window.h"
#include "app/input_box.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/word_list_view.h"
#include "dictionary/set/dict_engine.h"
#include "editing/ui/entry_editor.h"
#include "platform/folders.h"
#include "platform/settings/settings_keys.h"
#include "text/text_helpers.h"

namespace vokra {

MainWindowEditing::MainWindowEditing(MainWindow& window, CDictEngine& engine)
    : window_(window), engine_(engine), editing_(engine, *this) {}

MainWindowEditing::~MainWindowEditing() = default;

void MainWindowEditing::AddCommands(CommandTable& commands) {
  commands_ = &commands;
  auto open = [this] { return engine_.IsOpen(); };
  auto labels = [this] { return engine_.IsOpen() && LabelsOn(); };
  auto pairCommand = [&](CommandId id, CommandPicture picture, std::function<EditOutcome()> edit) {
    commands.Add({.id = id,
                  .picture = picture,
                  .group = MenuGroup::EditPairs,
                  .run = [this, edit = std::move(edit)] { Show(edit()); },
                  .enabled = open});
  };
  pairCommand(CommandId::NewPair, CommandPicture::NewPair, [this] { return editing_.NewPair(CurrentPlace(), false); });
  pairCommand(CommandId::NewPairFromInput, CommandPicture::None, [this] {
    const CodePage cp = CodePageOfSide(engine_.LanguageNumber(), engine_.Direction() == 0);
    const std::string headword = TrimLeft(TrimRight(FromQString(window_.input()->text(), cp)));
    return editing_.NewPair(CurrentPlace(), false, headword.empty() ? std::string() : headword);
  });
  pairCommand(CommandId::CopyOfPair, CommandPicture::None, [this] { return editing_.NewPair(CurrentPlace(), true); });
  pairCommand(CommandId::EditPair, CommandPicture::EditPair,
              [this] { return editing_.Edit(CurrentPlace(), EditorFields::Headword); });
  pairCommand(CommandId::DeletePair, CommandPicture::DeletePair, [this] { return editing_.Delete(CurrentPlace()); });
  pairCommand(CommandId::UndeletePair, CommandPicture::None, [this] { return editing_.Undelete(CurrentPlace()); });
  pairCommand(CommandId::MovePairUp, CommandPicture::None,
              [this] { return editing_.Move(CurrentPlace(), -1, window_.list()->VisibleRows()); });
  pairCommand(CommandId::MovePairDown, CommandPicture::None,
              [this] { return editing_.Move(CurrentPlace(), +1, window_.list()->VisibleRows()); });
  commands.Add({.id = CommandId::ClearType,
                .group = MenuGroup::EditLabels,
                .run = [this] { Show(editing_.SetType(CurrentPlace(), "")); },
                .enabled = labels});
  for (const auto& [id, label] : {std::pair{CommandId::LabelA, "A"}, std::pair{CommandId::LabelB, "B"},
                                  std::pair{CommandId::LabelC, "C"}}) {
    commands.Add({.id = id,
                  .group = MenuGroup::EditLabels,
                  .run = [this, label = label] { Show(editing_.SetLabel(CurrentPlace(), label)); },
                  .enabled = labels});
  }

  // A double click edits the pair, the focus in the clicked column's field.
  connect(window_.list(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    if (!engine_.IsOpen() || !index.isValid()) return;
    window_.list()->SelectRow(index.row());
    Show(editing_.Edit(CurrentPlace(), EditorFields::Headword + index.column()));
  });
  window_.list()->installEventFilter(this);
  window_.input()->SetLabelKeys([this](const QKeyEvent& key) { return TakeLabelKey(key); });
}

bool MainWindowEditing::LabelsOn() const { return GetSwitch(Setting::ToolsClen); }

ListPlace MainWindowEditing::CurrentPlace() const {
  const WordListModel& model = window_.model();
  const int row = std::clamp(window_.list()->SelectedRow(), 0, std::max(0, model.rowCount() - 1));
  return {model.Row(0).record, row, model.Row(row).record};
}

void MainWindowEditing::Show(const EditOutcome& outcome) {
  if (outcome.emptyInput) window_.input()->clear();
  if (!engine_.IsOpen()) return;
  if (outcome.place.top > 0) engine_.GoRecord(outcome.place.top);
  window_.RefreshList();
  window_.list()->SelectRow(std::min(outcome.place.row, window_.model().rowCount() - 1));
  window_.ShowSelectedEntry();
  window_.commands().UpdateStates();
}

// The label keys act on key-down in the list and the input box.
bool MainWindowEditing::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && TakeLabelKey(*static_cast<QKeyEvent*>(event))) return true;
  return QObject::eventFilter(watched, event);
}

bool MainWindowEditing::TakeLabelKey(const QKeyEvent& key) {
  if (!engine_.IsOpen() || !LabelsOn()) return false;
  const auto now = LabelKeys::Clock::now();
  LabelKeys::Result result;
  if (key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F12 && key.modifiers() == Qt::NoModifier) {
    result = labelKeys_.FunctionKey(key.key() - Qt::Key_F1 + 1, now);
  } else if (!key.text().isEmpty() && key.text().at(0).isPrint()) {
    const std::string bytes = FromQString(key.text().left(1), CodePage::Cp1250);
    result = labelKeys_.CharacterKey(bytes.empty() ? '?' : bytes[0], now);
  }
  if (!result.consumed) return false;
  RunLabelAction(result);
  return true;
}

void MainWindowEditing::RunLabelAction(const LabelKeys::Result& result) {
  using Action = LabelKeys::Action;
  switch (result.action) {
    case Action::ClearType: commands_->Run(CommandId::ClearType); break;
    case Action::SetLabelA: commands_->Run(CommandId::LabelA); break;
    case Action::SetLabelB: commands_->Run(CommandId::LabelB); break;
    case Action::SetLabelC: commands_->Run(CommandId::LabelC); break;
    case Action::EmptyLabel: Show(editing_.SetLabel(CurrentPlace(), "")); break;
    case Action::SetType: Show(editing_.SetType(CurrentPlace(), std::string(1, result.character))); break;
    case Action::AppendLabel: Show(editing_.AppendToLabel(CurrentPlace(), result.character)); break;
    case Action::None: break;
  }
}

void MainWindowEditing::ShowMessage(int number) {
  QMessageBox::information(&window_, window_.windowTitle(), Msg(number));
}

void MainWindowEditing::ShowMessageNaming(int number, const std::string& name) {
  QMessageBox::information(&window_, window_.windowTitle(),
                           Msg(number).replace(QStringLiteral("%s"), QString::fromStdString(name)));
}

bool MainWindowEditing::Confirm(int number) {
  return QMessageBox::question(&window_, window_.windowTitle(), Msg(number), QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

bool MainWindowEditing::RunEditor(EditorFields* fields, int firstField) {
  EntryEditorSetup setup;
  const std::array<QFont, 4> fonts = window_.ColumnFonts();
  setup.headwordFont = fonts[WordListModel::Headword];
  setup.translationFont = fonts[WordListModel::Translation];
  setup.direction = engine_.Direction();
  setup.hasLabel = engine_.IsLabelEnabled();  // labels are stored only then
  setup.inputHeight = window_.input()->height();
  setup.firstField = firstField;
  setup.languageNumber = engine_.LanguageNumber();
  setup.spelling = window_.options().On(MainOption::SpellDic);
  setup.spellingFolders = {ProgramFolder(), std::filesystem::path(engine_.Path()).parent_path()};
  setup.help = [this] { HelpWindow::Open(&window_); };
  setup.damagedFile = [this](const std::string& path) { window_.ShowDamagedFile(path); };
  EntryEditor editor(setup, &window_);
  editor.SetFields(*fields);
  if (editor.exec() != QDialog::Accepted) return false;
  *fields = editor.Fields();
  return true;
}

void MainWindowEditing::Beep() { QApplication::beep(); }

}  // namespace vokra
