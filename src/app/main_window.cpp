#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <filesystem>

#include "app/command_icons.h"
#include "app/index_rebuild_window.h"
#include "session/list_display.h"
#include "app/main_window_capture.h"
#include "app/main_window_searches.h"
#include "app/main_window_keyboard.h"
#include "app/main_window_editing.h"
#include "app/main_window_find.h"
#include "app/main_window_speech.h"
#include "app/qt_text.h"
#include "app/type_tip.h"
#include "app/window_rect.h"
#include "app/word_list_view.h"
#include "dictionary/set/dict_engine.h"
#include "dictionary/forms/phonetic.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "platform/settings/data_file_search.h"
#include "platform/settings/settings_keys.h"
#include "text/text_helpers.h"
#include "widgets/window_placement.h"

namespace vokra {
namespace {

// A status-bar pane keeps its catalog name for assistive technology and
// offers the text it shows as its description. True when the text changed.
bool ShowInPane(QLabel* pane, const QString& text) {
  if (pane->text() == text) return false;
  pane->setText(text);
  pane->setAccessibleDescription(text);
  return true;
}

constexpr int kInputPollMs = 300;
constexpr int kDamagedFile = 490012;
constexpr int kDamagedFileMessageMs = 15000;
constexpr int kHistoryCommitMs = 5000;
constexpr int kInputLimit = 240;
constexpr int kPictureButtonWidth = 65;
constexpr int kMinimumRows = 3;  // the list never shows fewer rows
constexpr int kDialog = 405000;  // message strings of the main window's controls: 405000 + item

// "NAME is damaged and is not used." for a companion file's path.
QString DamagedFileText(const std::string& path) {
  return Msg(kDamagedFile).arg(QString::fromStdString(std::filesystem::path(path).filename().string()));
}

}  // namespace

MainWindow::MainWindow(CDictEngine& engine, const MainWindowStart& start, QWidget* parent)
    : QMainWindow(parent),
      engine_(engine),
      lookup_(engine, options_, history_),
      commands_(this),
      languageCode_(start.languageCode),
      tag_(start.tag),
      startWord_(start.word) {
  setObjectName(QStringLiteral("MainWindow"));
  InstallWindowPlacement(this);
  QApplication::setWindowIcon(ProgramIcon());
  fonts_.Load();
  options_.Load();
  typeColours_.Load();
  skin_ = GetSetting(Setting::Skin);
  split_ = GetSetting(Setting::Split);
  if (start.alwaysOnTop) options_.SetForThisRun(MainOption::AlwaysOnTop, *start.alwaysOnTop != 0);
  if (start.direction) options_.SetDirection(*start.direction != 0 ? 1 : 0);
  OpenCurrentSet();

  BuildWidgets();
  speech_ = std::make_unique<MainWindowSpeech>(*this, engine_);
  capture_ = std::make_unique<MainWindowCapture>(*this, engine_);
  searches_ = std::make_unique<MainWindowSearches>(*this, engine_);
  keyboard_ = std::make_unique<MainWindowKeyboard>(*this, engine_);
  editing_ = std::make_unique<MainWindowEditing>(*this, engine_);
  find_ = std::make_unique<MainWindowFind>(*this, engine_);
  BuildCommands();
  BuildMenus();
  ReadPlacement();
  ApplyListColours();
  Layout();
  SetScrollRange();
  FillWordList();
  ApplyAlwaysOnTop();
  statusBar()->setVisible(options_.On(MainOption::StatusBar));

  poll_.setSingleShot(true);
  poll_.setInterval(kInputPollMs);
  connect(&poll_, &QTimer::timeout, this, &MainWindow::Poll);
  historyTimer_.setSingleShot(true);
  historyTimer_.setInterval(kHistoryCommitMs);
  connect(&historyTimer_, &QTimer::timeout, this, &MainWindow::CommitHistoryCandidate);
  typeTip_->Start();
}

MainWindow::~MainWindow() = default;

void MainWindow::OpenCurrentSet() {
  {
    const IndexRebuildWindow rebuild(engine_, this);
    engine_.OpenSet(languageCode_, FindDataFile(languageCode_), options_.Direction(), tag_);
  }
  history_.Load(languageCode_, engine_.IsOpen() ? engine_.RecordCount() : 0);
  if (engine_.IsOpen() && !options_.On(MainOption::SavePos)) {
    const long saved = GetSavedPosition(engine_.LanguageNumber());
    if (saved > 0 && saved < engine_.RecordCount()) engine_.GoRecord(saved);
  }
  if (engine_.IsOpen()) ShowDamagedFile(engine_.Companions().DamagedFile());
}

void MainWindow::ShowDamagedFile(const std::string& path) {
  if (!path.empty()) statusBar()->showMessage(DamagedFileText(path), kDamagedFileMessageMs);
}

bool MainWindow::SetOpen() const { return engine_.IsOpen(); }

int MainWindow::Direction() const { return SetOpen() ? engine_.Direction() : options_.Direction(); }

void MainWindow::BuildWidgets() {
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(2, 2, 2, 0);
  column->setSpacing(2);

  input_ = new InputBox(commands_, central);
  input_->setObjectName(QStringLiteral("input"));
  input_->setMaxLength(kInputLimit);
  input_->setTextMargins(0, 0, 0, 0);
  input_->setAccessibleName(Msg(kDialog + 124));
  connect(input_, &QLineEdit::textEdited, this, &MainWindow::OnInputEdited);
  connect(input_, &InputBox::EscapePressed, this, &MainWindow::OnEscape);
  connect(input_, &InputBox::ListKeyPressed, this, [this](QKeyEvent* key) { QApplication::sendEvent(list_, key); });
  // The program's picture at the right of the input box opens the about box.
  pictureButton_ = new QToolButton(central);
  pictureButton_->setObjectName(QStringLiteral("pictureButton"));
  pictureButton_->setIcon(ProgramIcon());
  pictureButton_->setAutoRaise(true);
  pictureButton_->setCursor(Qt::PointingHandCursor);
  pictureButton_->setToolTip(Msg(61234));
  pictureButton_->setAccessibleName(Msg(61234));
  pictureButton_->setMaximumWidth(kPictureButtonWidth);
  pictureButton_->setFocusPolicy(Qt::NoFocus);
  connect(pictureButton_, &QToolButton::clicked, this, [this] { commands_.Run(CommandId::About); });
  auto* inputRow = new QHBoxLayout;
  inputRow->setSpacing(2);
  inputRow->addWidget(input_, 1);
  inputRow->addWidget(pictureButton_);
  column->addLayout(inputRow);

  splitter_ = new QSplitter(Qt::Vertical, central);
  splitter_->setObjectName(QStringLiteral("splitter"));
  splitter_->setChildrenCollapsible(false);
  listPane_ = new QWidget(splitter_);
  QWidget* listPane = listPane_;
  auto* listRow = new QHBoxLayout(listPane);
  listRow->setContentsMargins(0, 0, 0, 0);
  listRow->setSpacing(0);
  list_ = new WordListView(listPane);
  list_->setObjectName(QStringLiteral("wordList"));
  list_->setAccessibleName(Msg(kDialog + 117));
  list_->setModel(&model_);
  scale_ = new QScrollBar(Qt::Vertical, listPane);
  scale_->setObjectName(QStringLiteral("alphabetScale"));
  scale_->setAccessibleName(Msg(kDialog + 158));
  scale_->installEventFilter(this);
  listRow->addWidget(list_);
  listRow->addWidget(scale_);
  auto* below = new QWidget(splitter_);
  below->setMinimumHeight(0);
  splitter_->addWidget(listPane);
  splitter_->addWidget(below);
  splitter_->setStretchFactor(0, 1);
  splitter_->setStretchFactor(1, 0);
  splitter_->setSizes({split_ > 0 ? split_ : 10000, 0});
  connect(splitter_, &QSplitter::splitterMoved, this, [this] {
    split_ = splitter_->sizes().front();
    PutSetting(Setting::Split, split_);
  });
  column->addWidget(splitter_, 1);
  setCentralWidget(central);

  connect(list_, &WordListView::ScrollRequested, this, &MainWindow::ScrollBy);
  connect(list_, &WordListView::MoveRequested, this, [this](int direction) {
    commands_.Run(direction < 0 ? CommandId::MovePairUp : CommandId::MovePairDown);
  });
  connect(list_, &WordListView::KeyPressed, this, [this] { selectionChanged_ = true; });
  connect(list_, &WordListView::Resized, this, [this] {
    SizeColumns();
    if (list_->VisibleRows() != model_.rowCount() || !SetOpen()) FillWordList();
  });
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MainWindow::OnSelectionChanged);
  connect(scale_, &QScrollBar::actionTriggered, this, &MainWindow::OnScaleAction);
  connect(scale_, &QScrollBar::sliderMoved, this, &MainWindow::OnScaleMoved);
  connect(scale_, &QScrollBar::sliderReleased, this, &MainWindow::OnScaleReleased);

  pronunciation_ = new QLabel(this);
  pronunciation_->setObjectName(QStringLiteral("pronunciation"));
  pronunciation_->setAccessibleName(Msg(kDialog + 150));
  pronunciation_->setFont(QFont(QStringLiteral("DejaVu Sans"), 11));
  pronunciation_->setTextFormat(Qt::PlainText);
  // A long line is cut rather than widening the window.
  pronunciation_->setMinimumWidth(pronunciation_->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 4);
  keyboardPane_ = new QLabel(this);
  keyboardPane_->setObjectName(QStringLiteral("keyboardState"));
  keyboardPane_->setAccessibleName(Msg(kDialog + 153));
  countPane_ = new QLabel(this);
  countPane_->setObjectName(QStringLiteral("entryCount"));
  countPane_->setAccessibleName(Msg(kDialog + 154));
  statusBar()->setObjectName(QStringLiteral("statusBar"));
  statusBar()->setAccessibleName(Msg(kDialog + 151));
  statusBar()->addWidget(pronunciation_, 1);
  // Panes 151 and 152 stay blank; they keep the width of their texts.
  for (int pane : {151, 152}) {
    auto* blank = new QLabel(this);
    blank->setObjectName(QStringLiteral("pane%1").arg(pane));
    blank->setMinimumWidth(blank->fontMetrics().horizontalAdvance(Msg(pane)));
    statusBar()->addPermanentWidget(blank);
  }
  statusBar()->addPermanentWidget(keyboardPane_);
  statusBar()->addPermanentWidget(countPane_);

  thumbTip_ = new QLabel(this, Qt::ToolTip);
  thumbTip_->setObjectName(QStringLiteral("thumbTip"));
  thumbTip_->setFrameShape(QFrame::Box);
  thumbTip_->setTextFormat(Qt::PlainText);
  typeTip_ = new TypeTip(list_, model_, this);
}

void MainWindow::ReadPlacement() {
  WindowRect rect{GetSetting(Setting::MainX), GetSetting(Setting::MainY), GetSetting(Setting::MainW),
                  GetSetting(Setting::MainH)};
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  rect = ClampWindowRect(rect, area.width(), area.height(), style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
  resize(rect.width, rect.height);
  move(rect.x, rect.y);
  if (GetSetting(Setting::Maximized) != 0) setWindowState(windowState() | Qt::WindowMaximized);
}

// ---- Layout ------------------------------------------------------------

void MainWindow::UpdateTitle() {
  QString title = Msg(kDialog);
  const int cut = title.indexOf(QStringLiteral(" ("));
  if (cut >= 0) title.truncate(cut);
  const QString home = Msg(29).left(3);
  const QString foreign = ToQString(languageCode_).left(3);
  title += QStringLiteral(" (") + (Direction() == 0 ? foreign + "->" + home : home + "->" + foreign) +
           QStringLiteral(")");
  setWindowTitle(title);
}

std::array<QFont, 4> MainWindow::ColumnFonts() const {
  return fonts_.ColumnFonts(languageCode_, Direction() == 1);
}

void MainWindow::ApplyFonts() {
  const std::array<QFont, 4> fonts = ColumnFonts();
  input_->setFont(fonts[WordListModel::Headword]);
  list_->delegate()->SetFonts(fonts);
  const int height = std::max(QFontMetrics(fonts[WordListModel::Type]).height(),
                              QFontMetrics(fonts[WordListModel::Label]).height()) + 2;
  list_->verticalHeader()->setDefaultSectionSize(height);
  list_->verticalHeader()->setMinimumSectionSize(height);
  SizeColumns();
}

// The type column is three "W"s of the home font wide, the label column two
// of the foreign font (when the set has labels); headwords and translations
// share the rest.
void MainWindow::SizeColumns() {
  const QFont& home = list_->delegate()->FontOf(WordListModel::Type);
  const QFont& foreign = list_->delegate()->FontOf(WordListModel::Label);
  const int typeWidth = QFontMetrics(home).horizontalAdvance(QLatin1Char('W')) * 3;
  const int labelWidth = engine_.HasLabel() ? QFontMetrics(foreign).horizontalAdvance(QLatin1Char('W')) * 2 : 0;
  const int rest = std::max(100, list_->viewport()->width() - typeWidth - labelWidth);
  list_->setColumnWidth(WordListModel::Headword, rest / 2);
  list_->setColumnWidth(WordListModel::Translation, rest - rest / 2);
  list_->setColumnWidth(WordListModel::Type, typeWidth);
  list_->setColumnWidth(WordListModel::Label, labelWidth);
  list_->setColumnHidden(WordListModel::Label, !engine_.HasLabel());
}

void MainWindow::UpdateToolBars() {
  firstBar_->setVisible(!options_.On(MainOption::FirstToolBarHidden));
  secondBar_->setVisible(!options_.On(MainOption::SecondToolBarHidden));
  UpdateMinimumSize();
}

// However small the window is made, it keeps the input box, three rows of
// the list and the whole status bar (with the tool bars and menus shown).
void MainWindow::UpdateMinimumSize() {
  const bool bothHidden =
      options_.On(MainOption::FirstToolBarHidden) && options_.On(MainOption::SecondToolBarHidden);
  const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize);
  listPane_->setMinimumHeight(kMinimumRows * list_->RowHeight() + 2 * list_->frameWidth());
  layout()->invalidate();
  const QSize needed = layout()->minimumSize();
  setMinimumSize(std::max(bothHidden ? std::max(300, 7 * icon) : 400, needed.width()),
                 std::max(4 * icon + 5 + (bothHidden ? 0 : 60), needed.height()));
}

void MainWindow::Layout() {
  keyboard_->Follow();
  UpdateTitle();
  ApplyFonts();
  UpdateToolBars();
}

void MainWindow::ApplyAlwaysOnTop() {
  const bool on = options_.On(MainOption::AlwaysOnTop);
  if (on == bool(windowFlags() & Qt::WindowStaysOnTopHint)) return;
  const bool shown = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, on);
  if (shown) show();
}

void MainWindow::ApplyListColours() {
  const bool fixedText = GetSetting(Setting::CheckType) == 0;
  auto colour = [](ListColour which, QColor fallback) {
    const auto stored = StoredListColour(which);
    return stored ? QColor(*stored & 0xFF, (*stored >> 8) & 0xFF, (*stored >> 16) & 0xFF) : fallback;
  };
  // The application's palette: a style change reaches the list's own
  // palette only after this runs.
  const QPalette palette = QApplication::palette(list_);
  list_->delegate()->SetSelectionColours(colour(ListColour::SelectionBack, palette.color(QPalette::Highlight)),
                                         colour(ListColour::SelectionText, palette.color(QPalette::HighlightedText)),
                                         !fixedText);
  // Rows without a colour of their own take the style's list background
  // (white in the light styles).
  const QColor base = palette.color(QPalette::Base);
  model_.SetRowColours(colour(ListColour::OddRows, base), colour(ListColour::EvenRows, base));
}

// ---- Starting and closing ----------------------------------------------

void MainWindow::Started() {
  input_->setFocus();
  capture_->Started();
  if (!startWord_.empty()) {
    LookUpWord(QString::fromStdString(startWord_));
    return;
  } else if (options_.On(MainOption::FillInputFromList)) {
    CopyListWordToInput();
  }
  RestartPoll();
}

WindowRect MainWindow::ClearOfInputBox(WindowRect rect) const {
  const QPoint boxTop = input_->mapToGlobal(QPoint(0, 0));
  const QRect frame = frameGeometry();
  const QScreen* screen = this->screen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  return KeepInputBoxClear(rect, {boxTop.x(), boxTop.y(), input_->width(), input_->height()},
                           {frame.x(), frame.y(), frame.width(), frame.height()},
                           {area.x(), area.y(), area.width(), area.height()});
}

void MainWindow::LookUpWord(const QString& word) {
  input_->setText(word.left(kInputLimit));
  LookupInput(true);
  input_->setFocus();
  RestartPoll();
}

void MainWindow::BringToFront() {
  if (isMinimized()) {
    if (windowState() & Qt::WindowMaximized) showMaximized();
    else showNormal();
  }
  show();
  raise();
  activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  poll_.stop();
  historyTimer_.stop();
  typeTip_->Stop();
  capture_->Closing();
  thumbTip_->hide();
  SaveState();
  event->accept();
}

void MainWindow::SaveState() {
  if (SetOpen()) PutSavedPosition(engine_.LanguageNumber(), engine_.CurrentRecord());
  SaveWindowSettings();
  fonts_.Save();
}

// A new style or desktop palette reaches the list's own colours too: rows
// without a stored colour take the new list background.
void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::PaletteChange && list_) {
    ApplyListColours();
    list_->viewport()->update();
  }
}

void MainWindow::SaveWindowSettings() {
  options_.Save();
  PutSettingText(Setting::DictionaryTag, tag_ ? std::string(1, tag_) : std::string());
  PutSettingText(Setting::DictionaryLanguage, languageCode_);
  const bool maximised = isMaximized();
  if (!maximised && !isMinimized()) {
    const QRect frame = frameGeometry();
    PutSetting(Setting::MainX, frame.x());
    PutSetting(Setting::MainY, frame.y());
    PutSetting(Setting::MainW, width());
    PutSetting(Setting::MainH, height());
  }
  PutSetting(Setting::Maximized, maximised ? 1 : 0);
  const std::string section = SectionOf(DefinitionOf(Setting::DictionaryLanguage));
  for (int n = 2002; n <= 2014; ++n) {
    std::string path;
    if (LocateDataFile(MessageString(n), &path)) Profile().WriteProfileString(section, MessageString(n), path);
  }
  history_.Save(languageCode_);
}

// ---- Typing, polling and look-ups --------------------------------------

std::string MainWindow::CurrentInput() const {
  return FromQString(input_->text(), CodePageOfSide(engine_.LanguageNumber(), Direction() == 0));
}

void MainWindow::OnInputEdited(const QString&) {
  TypedIntoInput(CurrentInput(), options_.On(MainOption::SearchAsYouType));
}

void MainWindow::TypedIntoInput(const std::string& text, bool searchAsYouType) {
  if (!SetOpen() || text.empty()) return;
  if (!options_.On(MainOption::BeepOnMismatch) && !searchAsYouType) return;
  const TypingResult result = lookup_.Typed(text, searchAsYouType);
  if (result.mismatch && options_.On(MainOption::BeepOnMismatch)) QApplication::beep();
  if (result.listFollows) {
    FillWordList();
    list_->SelectRow(0);
    selectionNotFound_ = result.mismatch;
    historyCandidate_ = result.candidate;
    historyTimer_.start();
  }
  RestartPoll();
}

void MainWindow::CommitHistoryCandidate() {
  input_->setFocus();
  history_.Record(historyCandidate_);
}

void MainWindow::RestartPoll() { poll_.start(); }

void MainWindow::Poll() {
  if (polling_) return;
  polling_ = true;
  if (!polled_) {
    polled_ = true;
    input_->selectAll();
  }
  const bool keyboardChanged = ShowInPane(keyboardPane_, keyboard_->StateText());
  if (ShowInPane(countPane_, entryCount()) || keyboardChanged) UpdateMinimumSize();
  if (options_.On(MainOption::FillInputFromList) && selectionChanged_) CopyListWordToInput();
  selectionChanged_ = false;
  ShowSelectedEntry();
  commands_.UpdateStates();
  polling_ = false;
  RestartPoll();
}

QString MainWindow::entryCount() const {
  if (!SetOpen()) return {};
  std::string path, count;
  engine_.EntryCount(&path, &count);
  return ToQString(count) + QLatin1Char(' ') + Msg(6);
}

QString MainWindow::pronunciation() const { return pronunciation_->text(); }

std::string MainWindow::SelectedPronunciationLine() const {
  if (!SetOpen()) return {};
  const int row = list_->SelectedRow();
  return row < model_.rowCount() ? RowPronunciationLine(engine_.Companions(), model_.Row(row), Direction())
                                 : std::string();
}

void MainWindow::ShowSelectedEntry() {
  // While the found-sentence window is open the status bar keeps the line it shows.
  if (MainWindowFind::WindowOpen()) return;
  QString shown =
      selectionNotFound_ ? QString()
                         : QString::fromStdString(PhoneticToIpa(SelectedPronunciationLine(),
                                                                CodePageOfSide(engine_.LanguageNumber(), true)));
  // Without a line, the pane says which damaged file the line would need.
  const std::string damaged = SetOpen() ? engine_.Companions().DamagedFile() : std::string();
  if (shown.isEmpty() && !damaged.empty())
    shown = DamagedFileText(damaged);
  ShowInPane(pronunciation_, shown);
}

void MainWindow::OnEscape() {
  if (historyPopup_ && historyPopup_->isVisible()) return historyPopup_->hide();
  if (options_.On(MainOption::EscapeMinimizes)) return showMinimized();
  if (options_.On(MainOption::EscapeCloses)) {
    close();
    return;
  }
  input_->clear();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The wheel over the alphabet scale moves the list as it does over the
  // rows: one record a notch, the scale following the list.
  if (watched == scale_ && event->type() == QEvent::Wheel) {
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    if (delta != 0) ScrollBy(delta < 0 ? 1 : -1);
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::LookupInput(bool firstPass) {
  FinishLookup(lookup_.LookupInput(CurrentInput(), firstPass));
}

void MainWindow::FinishLookup(const LookupResult& result) {
  if (!result.ran) return;
  if (result.directionChanged) TurnToDirection(engine_.Direction());
  if (result.showNotice) ShowNotFoundNotice();
  FillWordList();
  list_->SelectRow(0);
  selectionNotFound_ = !result.found;
  if (options_.On(MainOption::FillInputFromList)) CopyListWordToInput();
  RestartPoll();
}

// The engine already reads the other direction: the window follows.
void MainWindow::TurnToDirection(int direction) {
  options_.SetDirection(direction);
  Layout();
  SetScrollRange();
}

void MainWindow::SetDirection(int direction) {
  if (SetOpen() && direction != engine_.Direction()) {
    const long selected = model_.Row(list_->SelectedRow()).record;
    if (selected > 0) engine_.GoRecord(selected);
    const long record = engine_.CurrentRecord();
    if (engine_.ToggleDirection()) {
      TurnToDirection(engine_.Direction());
      engine_.GoRecord(record);
      FillWordList();
      list_->SelectRow(0);
    }
  }
  input_->setFocus();
}

void MainWindow::SwitchDictionary(const std::string& languageCode) {
  if (switching_) return;
  switching_ = true;
  if (languageCode != languageCode_) history_.Save(languageCode_);
  if (SetOpen()) PutSavedPosition(engine_.LanguageNumber(), engine_.CurrentRecord());
  languageCode_ = languageCode;
  OpenCurrentSet();
  Layout();
  SetScrollRange();
  const bool restored = SetOpen() && !options_.On(MainOption::SavePos) &&
                        GetSavedPosition(engine_.LanguageNumber()) > 0 &&
                        GetSavedPosition(engine_.LanguageNumber()) < engine_.RecordCount();
  if (!restored) {
    input_->setText(QStringLiteral("A"));
    lookup_.PlainLookup("A", false, false);
  }
  FillWordList();
  list_->SelectRow(0);
  if (options_.On(MainOption::FillInputFromList)) CopyListWordToInput();
  UpdateTitle();
  commands_.UpdateStates();
  switching_ = false;
}

}  // namespace vokra
