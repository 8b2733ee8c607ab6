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

// Menu titles: message strings 11701.. (menu 117, its sub-menus in order).
constexpr int kMenuTitle = 11701;
// The Speech sub-menu of the Options menu, and in it the Voice sub-menu
// (the synthetic voice's families).
constexpr int kVoiceMenu = 483000;
constexpr int kSpeechMenu = 483001;

// Dictionary commands and the language code (message string) each opens.
constexpr std::pair<int, int> kDictionaryCommands[] = {
    {102, 2002}, {103, 2003}, {104, 2004}, {106, 2005}, {407, 2006}, {107, 2007}, {108, 2008},
    {32890, 2009}, {32891, 2010}, {32892, 2011}, {32893, 2012}, {32894, 2013}, {32895, 2014}};

}  // namespace

void MainWindow::AddOptionCommand(std::vector<int> ids, MainOption option, std::function<void()> after) {
  commands_.Add({std::move(ids),
                 [this, option, after] {
                   options_.Toggle(option);
                   if (after) after();
                 },
                 {}, [this, option] { return options_.On(option); }});
}

void MainWindow::BuildCommands() {
  CommandTable& c = commands_;
  auto open = [this] { return SetOpen(); };
  c.Add({{32848, 121}, [this] { LookupInput(true); input_->setFocus(); }, open});
  c.Add({{57643, 122}, [this] { input_->undo(); input_->setFocus(); }});
  c.Add({{32836}, [this] { input_->clear(); input_->setFocus(); }});
  c.Add({{32900, 126}, [this] { CopyListWordToInput(); }, open});
  c.Add({{32896, 130}, [this] { LookupTranslationOtherWay(); }, open});
  c.Add({{32897}, [this] { SetDirection(1 - engine_.Direction()); CopyListWordToInput(); }, open});
  c.Add({{32838}, [this] { SetDirection(1); }, open, [this] { return Direction() == 1; }, {}, 1});
  c.Add({{32839}, [this] { SetDirection(0); }, open, [this] { return Direction() == 0; }, {}, 1});
  for (const auto& [id, message] : kDictionaryCommands) {
    c.Add({{id}, [this, message = message] { SwitchDictionary(MessageString(message)); },
           [message = message] { return DataFileExists(MessageString(message)); },
           [this, message = message] { return languageCode_ == MessageString(message) && SetOpen(); }});
  }
  c.Add({{32939}, [this] { ToggleHistoryPopup(); }, [this] { return SetOpen() && history_.IndexInside(); }});

  AddOptionCommand({32853}, MainOption::AlwaysOnTop, [this] { ApplyAlwaysOnTop(); });
  AddOptionCommand({32850}, MainOption::SearchAsYouType, [this] {
    if (!options_.On(MainOption::SearchAsYouType)) historyTimer_.stop();
  });
  AddOptionCommand({32935}, MainOption::FillInputFromList, [this] {
    if (options_.On(MainOption::FillInputFromList)) historyTimer_.stop();
  });
  AddOptionCommand({32851}, MainOption::BeepOnMismatch);
  AddOptionCommand({32886}, MainOption::EscapeMinimizes);
  AddOptionCommand({33006}, MainOption::EscapeCloses);
  AddOptionCommand({32889, 135}, MainOption::BothDirections);
  AddOptionCommand({32943}, MainOption::BaseWord);
  AddOptionCommand({32933}, MainOption::WordNotFound);
  AddOptionCommand({32940}, MainOption::SpellDic);
  commands_.Add({{32872}, [this] {
                   options_.Toggle(MainOption::SearchOn);
                   PutSetting(Setting::SearchOn, options_.On(MainOption::SearchOn));
                 },
                 [this] { return SetOpen() && engine_.HasLoup(); },
                 [this] { return options_.On(MainOption::SearchOn); }});
  AddOptionCommand({32998}, MainOption::SavePos, [this] { PutSetting(Setting::SavePos, options_.On(MainOption::SavePos)); });
  AddOptionCommand({32936}, MainOption::AllowSeveralInstances, [this] {
    PutSetting(Setting::AllowSeveralInstances, options_.On(MainOption::AllowSeveralInstances));
  });
  c.Add({{32903}, [] { SetAutoStart(!IsAutoStartOn()); }, {}, [] { return IsAutoStartOn(); }});
  // The tool bar commands are checked while their bar is shown.
  for (const auto& [id, option] : {std::pair{17000, MainOption::FirstToolBarHidden},
                                   std::pair{17001, MainOption::SecondToolBarHidden}}) {
    c.Add({{id},
           [this, option = option] {
             options_.Toggle(option);
             Layout();
             FillWordList();
           },
           {}, [this, option = option] { return !options_.On(option); }});
  }
  AddOptionCommand({59393}, MainOption::StatusBar, [this] {
    PutSetting(Setting::Status, options_.On(MainOption::StatusBar));
    statusBar()->setVisible(options_.On(MainOption::StatusBar));
    Layout();
  });
  for (const auto& [id, skin] : {std::pair{32947, 0}, std::pair{32949, 2}, std::pair{32950, 3}, std::pair{32951, 4}})
    c.Add({{id}, [this, skin = skin] { SetSkin(skin); }, {}, [this, skin = skin] { return skin_ == skin; }, {}, 2});
  c.Add({{32847}, [this] { OpenFontDialog(); }});
  c.Add({{32828}, [this] { ChooseListColour(ListColour::SelectionBack); }});
  c.Add({{32830}, [this] {
           PutSetting(Setting::CheckType, 0);
           ChooseListColour(ListColour::SelectionText);
         }});
  c.Add({{32887}, [this] { ChooseListColour(ListColour::OddRows); }});
  c.Add({{32888}, [this] { ChooseListColour(ListColour::EvenRows); }});
  c.Add({{32878}, [this] {
           PutSetting(Setting::CheckType, GetSetting(Setting::CheckType) == 0 ? 1 : 0);
           ApplyListColours();
           Layout();
           RefreshList();
         },
         {}, [] { return GetSetting(Setting::CheckType) == 0; }});
  c.Add({{32868}, [this] { OpenTypeColourDialog(); }});
  c.Add({{57670}, [this] { ShowHelp(); }, {}, {}, QKeySequence::HelpContents});
  c.Add({{32856, 57664}, [this] { ShowAbout(); }});
  c.Add({{32844}, [this] { close(); }, {}, {}, QKeySequence::Quit});
  c.Add({{182, 32905}, [this] { AddSelectedToTrainer(); }, open});
  c.Add({{480010}, [this] { ExportSelectedPair(ExportFormat::kCsv); }, open});
  c.Add({{480011}, [this] { ExportSelectedPair(ExportFormat::kAnki); }, open});
  speech_->AddCommands(c);
  capture_->AddCommands(c);
  searches_->AddCommands(c);
  keyboard_->AddCommands(c);
  editing_->AddCommands(c);
  find_->AddCommands(c);
  c.UpdateStates();
}

void MainWindow::BuildMenus() {
  std::vector<int> dictionaries;
  for (const auto& [id, message] : kDictionaryCommands)
    if (!MessageString(message).empty()) dictionaries.push_back(id);
  dictionaries.insert(dictionaries.end(), {0, 32939, 1200, 0, 32903, 0, 32844});
  const std::vector<std::vector<int>> menus = {
      dictionaries,
      {57643, 57635, 57634, 57637, 32836, 0, 32900, 1000, 32906, 129, 0, 32841, 32902, 32899, 32840, 32842,
       5000, 32845, 32846, 0, 32999, 33000, 33002, 33003},
      {32848, 32896, 0, 32897, 32839, 32838, 0, 32849, 32869, 32904, 32877},
      {32850, 32935, 32851, 32889, 32943, 32933, 32872, 0, 32886, 33006, 0, 32852, 32867, 32930, 450110, 0, 32940,
       32998, 32936, 32853, 0, -kSpeechMenu, 0, 32905,
       480010, 480011, 32797},
      {17000, 17001, 59393, 0, 32947, 32949, 32950, 32951, 0, 32847, 32828, 32830, 32887, 32888, 32878,
       32868},
      {57670, 0, 32856}};
  const std::map<int, std::vector<int>> submenus = {
      {-kSpeechMenu, {32901, 32829, 0, 32907, 32913, 32914, 0, 32909, 32910, 32911, 32912, -kVoiceMenu}},
      {-kVoiceMenu, VoiceFamilyCommands()}};
  for (size_t i = 0; i < menus.size(); ++i) {
    QMenu* menu = menuBar()->addMenu(Msg(kMenuTitle + static_cast<int>(i)));
    menu->setObjectName(QStringLiteral("menu%1").arg(kMenuTitle + i));
    commands_.FillMenu(menu, menus[i], submenus);
    connect(menu, &QMenu::aboutToShow, this, [this] { commands_.UpdateStates(); });
  }
  AssignAccelerators(menuBar());
  auto makeBar = [this](int title, const std::vector<int>& ids) {
    auto* bar = addToolBar(Msg(title));
    bar->setObjectName(QStringLiteral("toolBar%1").arg(title));
    bar->setAccessibleName(Msg(title));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    commands_.FillToolBar(bar, ids);
    return bar;
  };
  mainBar_ = makeBar(144, {121, 130, 32897, 32939});
  addToolBarBreak();
  firstBar_ = makeBar(500, {122, 119, 120, 126, 0, 131, 134, 32877});
  secondBar_ = makeBar(501, {32850, 135, 32853, 0, 123, 124, 125, 0, 57670});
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
