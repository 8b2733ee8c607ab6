// The main window's command table, menus and tool bars, and the commands
// that open dialogs.
#include <QApplication>
#include <QColorDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolBar>

#include "app/app_dialogs.h"
#include "app/help_window.h"
#include "session/list_display.h"
#include "app/main_window.h"
#include "app/main_window_capture.h"
#include "app/main_window_searches.h"
#include "app/main_window_keyboard.h"
#include "app/main_window_editing.h"
#include "app/main_window_find.h"
#include "app/main_window_speech.h"
#include "app/qt_text.h"
#include "app/skins.h"
#include "app/word_list_view.h"
#include "dictionary/set/dict_engine.h"
#include "keyboard/keyboard_operations.h"
#include "platform/messages.h"
#include "platform/settings/autostart.h"
#include "platform/settings/data_file_search.h"
#include "platform/settings/settings_keys.h"
#include "speech/speech_settings.h"
#include "text/text_helpers.h"
#include "trainer/pair_export.h"
#include "widgets/menu_accelerators.h"

namespace vokra {
namespace {

// The dictionary commands and the language code (message string) each opens.
constexpr std::pair<CommandId, int> kDictionaryCommands[] = {
    {CommandId::EnglishCzech, 2002},    {CommandId::GermanCzech, 2003},     {CommandId::RussianCzech, 2004},
    {CommandId::ItalianCzech, 2005},    {CommandId::FrenchCzech, 2006},     {CommandId::SpanishCzech, 2007},
    {CommandId::SlovakCzech, 2008},     {CommandId::PolishCzech, 2009},     {CommandId::HungarianCzech, 2010},
    {CommandId::PortugueseCzech, 2011}, {CommandId::SwedishCzech, 2012},    {CommandId::FinnishCzech, 2013},
    {CommandId::CroatianCzech, 2014}};

}  // namespace

void MainWindow::AddOptionCommand(Command command, MainOption option, std::function<void()> after) {
  command.run = [this, option, after] {
    options_.Toggle(option);
    if (after) after();
  };
  command.checked = [this, option] { return options_.On(option); };
  commands_.Add(std::move(command));
}

void MainWindow::BuildCommands() {
  using enum CommandId;
  using G = MenuGroup;
  using P = CommandPicture;
  CommandTable& c = commands_;
  auto open = [this] { return SetOpen(); };

  // Dictionary menu.
  for (const auto& [id, message] : kDictionaryCommands) {
    c.Add({.id = id,
           .group = G::DictionarySets,
           .listed = !MessageString(message).empty(),
           .run = [this, message = message] { SwitchDictionary(MessageString(message)); },
           .enabled = [message = message] { return DataFileExists(MessageString(message)); },
           .checked = [this, message = message] { return languageCode_ == MessageString(message) && SetOpen(); }});
  }
  c.Add({.id = HistoryPopup,
         .picture = P::History,
         .group = G::DictionaryHistory,
         .run = [this] { ToggleHistoryPopup(); },
         .enabled = [this] { return SetOpen() && history_.IndexInside(); }});
  c.Add({.id = StartAtLogon,
         .group = G::DictionaryStart,
         .run = [] { SetAutoStart(!IsAutoStartOn()); },
         .checked = [] { return IsAutoStartOn(); }});
  c.Add({.id = Close, .shortcut = QKeySequence::Quit, .group = G::DictionaryClose, .run = [this] { close(); }});

  // Edit menu: the input box.
  c.Add({.id = Undo, .picture = P::Undo, .group = G::EditUndo, .run = [this] {
           input_->undo();
           input_->setFocus();
         }});
  c.Add({.id = ClearInput, .group = G::EditClear, .run = [this] {
           input_->clear();
           input_->setFocus();
         }});
  c.Add({.id = ListWordToInput,
         .picture = P::ListWordToInput,
         .group = G::EditListWord,
         .run = [this] { CopyListWordToInput(); },
         .enabled = open});

  // Search menu.
  c.Add({.id = LookUp,
         .picture = P::LookUp,
         .inputKeys = {QKeySequence(Qt::Key_Return)},
         .group = G::SearchLookUp,
         .run = [this] {
           LookupInput(true);
           input_->setFocus();
         },
         .enabled = open});
  c.Add({.id = LookUpTranslationOtherWay,
         .picture = P::TranslationOtherWay,
         .group = G::SearchLookUp,
         .run = [this] { LookupTranslationOtherWay(); },
         .enabled = open});
  c.Add({.id = ReverseDirection,
         .picture = P::SwitchDirection,
         .group = G::SearchDirection,
         .run = [this] {
           SetDirection(1 - engine_.Direction());
           CopyListWordToInput();
         },
         .enabled = open});
  for (const auto& [id, direction] : {std::pair{ForeignHeadwords, 0}, std::pair{CzechHeadwords, 1}}) {
    c.Add({.id = id,
           .group = G::SearchDirection,
           .run = [this, direction = direction] { SetDirection(direction); },
           .enabled = open,
           .checked = [this, direction = direction] { return Direction() == direction; },
           .radioGroup = 1});
  }

  // Options menu.
  AddOptionCommand({.id = SearchAsYouType, .picture = P::SearchAsYouType, .group = G::OptionsTyping},
                   MainOption::SearchAsYouType, [this] {
                     if (!options_.On(MainOption::SearchAsYouType)) historyTimer_.stop();
                   });
  AddOptionCommand({.id = FillInputFromList, .group = G::OptionsTyping}, MainOption::FillInputFromList, [this] {
    if (options_.On(MainOption::FillInputFromList)) historyTimer_.stop();
  });
  AddOptionCommand({.id = BeepOnMismatch, .group = G::OptionsTyping}, MainOption::BeepOnMismatch);
  AddOptionCommand({.id = BothDirections, .picture = P::BothDirections, .group = G::OptionsTyping},
                   MainOption::BothDirections);
  AddOptionCommand({.id = BaseWord, .group = G::OptionsTyping}, MainOption::BaseWord);
  AddOptionCommand({.id = WordNotFoundNotice, .group = G::OptionsTyping}, MainOption::WordNotFound);
  c.Add({.id = UnlimitedSimilarSearch,
         .group = G::OptionsTyping,
         .run = [this] {
           options_.Toggle(MainOption::SearchOn);
           PutSetting(Setting::SearchOn, options_.On(MainOption::SearchOn));
         },
         .enabled = [this] { return SetOpen() && engine_.HasLoup(); },
         .checked = [this] { return options_.On(MainOption::SearchOn); }});
  AddOptionCommand({.id = EscapeMinimizes, .group = G::OptionsEscape}, MainOption::EscapeMinimizes);
  AddOptionCommand({.id = EscapeCloses, .group = G::OptionsEscape}, MainOption::EscapeCloses);
  AddOptionCommand({.id = SpellAllDictionaries, .group = G::OptionsProgram}, MainOption::SpellDic);
  AddOptionCommand({.id = StartAtBeginning, .group = G::OptionsProgram}, MainOption::SavePos,
                   [this] { PutSetting(Setting::SavePos, options_.On(MainOption::SavePos)); });
  AddOptionCommand({.id = AllowSeveralInstances, .group = G::OptionsProgram}, MainOption::AllowSeveralInstances,
                   [this] { PutSetting(Setting::AllowSeveralInstances, options_.On(MainOption::AllowSeveralInstances)); });
  AddOptionCommand({.id = AlwaysOnTop, .picture = P::AlwaysOnTop, .group = G::OptionsProgram},
                   MainOption::AlwaysOnTop, [this] { ApplyAlwaysOnTop(); });
  c.Add({.id = AddToTrainer, .group = G::OptionsExport, .run = [this] { AddSelectedToTrainer(); }, .enabled = open});
  c.Add({.id = ExportCsv,
         .group = G::OptionsExport,
         .run = [this] { ExportSelectedPair(ExportFormat::kCsv); },
         .enabled = open});
  c.Add({.id = ExportAnki,
         .group = G::OptionsExport,
         .run = [this] { ExportSelectedPair(ExportFormat::kAnki); },
         .enabled = open});

  // View menu. The tool bar commands are checked while their bar is shown.
  for (const auto& [id, option] : {std::pair{EditToolBar, MainOption::FirstToolBarHidden},
                                   std::pair{OptionsToolBar, MainOption::SecondToolBarHidden}}) {
    c.Add({.id = id,
           .group = G::ViewBars,
           .run = [this, option = option] {
             options_.Toggle(option);
             Layout();
             FillWordList();
           },
           .checked = [this, option = option] { return !options_.On(option); }});
  }
  AddOptionCommand({.id = StatusBar, .group = G::ViewBars}, MainOption::StatusBar, [this] {
    PutSetting(Setting::Status, options_.On(MainOption::StatusBar));
    statusBar()->setVisible(options_.On(MainOption::StatusBar));
    Layout();
  });
  for (const auto& [id, skin] :
       {std::pair{ClassicStyle, 0}, std::pair{DefaultStyle, 2}, std::pair{BlueStyle, 3}, std::pair{DarkStyle, 4}}) {
    c.Add({.id = id,
           .group = G::ViewStyles,
           .run = [this, skin = skin] { SetSkin(skin); },
           .checked = [this, skin = skin] { return skin_ == skin; },
           .radioGroup = 2});
  }
  c.Add({.id = Fonts, .group = G::ViewColours, .run = [this] { OpenFontDialog(); }});
  c.Add({.id = SelectionColour, .group = G::ViewColours, .run = [this] { ChooseListColour(ListColour::SelectionBack); }});
  c.Add({.id = SelectionTextColour, .group = G::ViewColours, .run = [this] {
           PutSetting(Setting::CheckType, 0);
           ChooseListColour(ListColour::SelectionText);
         }});
  c.Add({.id = OddRowColour, .group = G::ViewColours, .run = [this] { ChooseListColour(ListColour::OddRows); }});
  c.Add({.id = EvenRowColour, .group = G::ViewColours, .run = [this] { ChooseListColour(ListColour::EvenRows); }});
  c.Add({.id = SelectionInTypeColours,
         .group = G::ViewColours,
         .run = [this] {
           PutSetting(Setting::CheckType, GetSetting(Setting::CheckType) == 0 ? 1 : 0);
           ApplyListColours();
           Layout();
           RefreshList();
         },
         .checked = [] { return GetSetting(Setting::CheckType) == 0; }});
  c.Add({.id = TypeColours, .group = G::ViewColours, .run = [this] { OpenTypeColourDialog(); }});

  // Help menu.
  c.Add({.id = Help,
         .picture = P::Help,
         .shortcut = QKeySequence::HelpContents,
         .group = G::HelpHelp,
         .run = [this] { ShowHelp(); }});
  c.Add({.id = About, .group = G::HelpAbout, .run = [this] { ShowAbout(); }});

  speech_->AddCommands(c);
  capture_->AddCommands(c);
  searches_->AddCommands(c);
  keyboard_->AddCommands(c);
  editing_->AddCommands(c);
  find_->AddCommands(c);
  c.UpdateStates();
}

void MainWindow::BuildMenus() {
  commands_.FillMenuBar(menuBar());
  for (QAction* top : menuBar()->actions())
    connect(top->menu(), &QMenu::aboutToShow, this, [this] { commands_.UpdateStates(); });
  AssignAccelerators(menuBar());
  auto makeBar = [this](int title, const std::vector<CommandId>& ids) {
    auto* bar = addToolBar(Msg(title));
    bar->setObjectName(QStringLiteral("toolBar%1").arg(title));
    bar->setAccessibleName(Msg(title));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    commands_.FillToolBar(bar, ids);
    return bar;
  };
  using enum CommandId;
  constexpr CommandId kSeparator{};
  mainBar_ = makeBar(144, {LookUp, LookUpTranslationOtherWay, ReverseDirection, HistoryPopup});
  addToolBarBreak();
  firstBar_ = makeBar(500, {Undo, Cut, Copy, ListWordToInput, kSeparator, GeneratedList, SearchList, FindPhrases});
  secondBar_ = makeBar(501, {SearchAsYouType, BothDirections, AlwaysOnTop, kSeparator, NewPair, EditPair, DeletePair,
                             kSeparator, Help});
}

void MainWindow::LookupTranslationOtherWay() {
  std::string word = CoreOf(SelectedText(WordListModel::Translation), LeadingSlash::Cuts);
  SetDirection(1 - engine_.Direction());
  input_->setText(ToQString(word, CodePageOfSide(engine_.LanguageNumber(), Direction() == 0)));
  lookup_.PlainLookup(word, true, false);
  FillWordList();
  list_->SelectRow(0);
  RestartPoll();
}

void MainWindow::ShowNotFoundNotice() {
  bool keepQuiet = false;
  if (RunNotFoundNotice(this, &keepQuiet)) options_.Set(MainOption::WordNotFound, !keepQuiet);
}

void MainWindow::ToggleHistoryPopup() {
  if (historyPopup_ && historyPopup_->isVisible()) return historyPopup_->hide();
  if (!SetOpen() || history_.Count() == 0) return;
  if (!historyPopup_) {
    historyPopup_ = new QListWidget(this);
    historyPopup_->setWindowFlags(Qt::Popup);
    historyPopup_->setObjectName(QStringLiteral("historyPopup"));
    historyPopup_->setAccessibleName(Msg(32939));
    connect(historyPopup_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ChooseFromHistory(historyPopup_->row(item)); });
    connect(historyPopup_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ChooseFromHistory(historyPopup_->row(item)); });
  }
  historyPopup_->clear();
  const long current = engine_.CurrentRecord();
  for (int i = 0; i < history_.Count(); ++i) {
    engine_.GoRecord(history_.At(i));
    std::string head;
    engine_.ReadPair(&head, nullptr, nullptr, nullptr);
    historyPopup_->addItem(ToQString(TrimRight(head), CodePageOfSide(engine_.LanguageNumber(), Direction() == 0)));
  }
  engine_.GoRecord(current);
  historyPopup_->setCurrentRow(0);
  historyPopup_->setFont(input_->font());
  historyPopup_->resize(input_->width(), std::min(12, history_.Count()) * historyPopup_->sizeHintForRow(0) + 6);
  historyPopup_->move(input_->mapToGlobal(QPoint(0, input_->height())));
  historyPopup_->show();
  historyPopup_->setFocus();
}

void MainWindow::ChooseFromHistory(int row) {
  historyPopup_->hide();
  if (row < 0 || row >= historyPopup_->count()) return;
  input_->setText(historyPopup_->item(row)->text());
  input_->selectAll();
  input_->setFocus();
  history_.SetIndex(row);
  TypedIntoInput(CurrentInput(), true);
}

void MainWindow::SetSkin(int skin) {
  if (!ApplySkin(skin)) return;
  skin_ = skin;
  PutSetting(Setting::Skin, skin);
  ApplyListColours();
  list_->viewport()->update();
}

void MainWindow::ChooseListColour(ListColour which) {
  const auto stored = StoredListColour(which);
  QColor initial = which == ListColour::SelectionBack   ? palette().color(QPalette::Highlight)
                   : which == ListColour::SelectionText ? palette().color(QPalette::HighlightedText)
                                                        : QColor(Qt::white);
  if (stored) initial = QColor(*stored & 0xFF, (*stored >> 8) & 0xFF, (*stored >> 16) & 0xFF);
  const QColor chosen = QColorDialog::getColor(initial, this);
  if (chosen.isValid())
    StoreListColour(which, static_cast<Colour>(chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16)));
  ApplyListColours();
  Layout();
  RefreshList();
}

void MainWindow::OpenFontDialog() {
  const KeyboardRemappingSuspension typingPlainLetters;
  bool homeChanged = false, otherChanged = false;
  if (!RunFontDialog(this, &fonts_, &homeChanged, &otherChanged)) return;
  fonts_.Save();
  Layout();
  RefreshList();
}

void MainWindow::OpenTypeColourDialog() {
  if (!RunTypeColourDialog(this, &typeColours_)) return;
  typeColours_.Save();
  Layout();
  RefreshList();
}

void MainWindow::ShowHelp() { HelpWindow::Open(this); }

void MainWindow::ShowAbout() { RunAboutBox(this); }

}  // namespace vokra
