#pragma once
// The main window: the input box, the word list with its alphabet scale,
// the menu bar, tool bars and the status bar with the pronunciation line.
// It owns the options, the history and the commands, and turns typing into
// look-ups in the dictionary engine.
#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

#include "app/command_table.h"
#include "app/display_fonts.h"
#include "app/input_box.h"
#include "session/list_colours.h"
#include "session/lookup_history.h"
#include "session/main_options.h"
#include "app/window_rect.h"
#include "app/word_list_model.h"
#include "session/word_lookup.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QScrollBar;
class QSplitter;
class QToolBar;
class QToolButton;

namespace vokra {

class CDictEngine;
class MainWindowCapture;
class MainWindowSearches;
class MainWindowKeyboard;
class MainWindowEditing;
class MainWindowFind;
class MainWindowSpeech;
class TypeTip;
enum class ExportFormat;
class WordListView;

// What the start-up hands to the window (command line and settings).
struct MainWindowStart {
  std::string languageCode;   // the dictionary to open
  char tag = 0;
  std::optional<int> alwaysOnTop;  // flag t
  std::optional<int> direction;    // flag d
  std::string word;                // flag w, UTF-8
};

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow(CDictEngine& engine, const MainWindowStart& start, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Runs what waits for the window to be shown: the word of flag w, the
  // first poll. Call after show().
  void Started();

  // The pieces of the state tests and the restart hand-over need.
  void BringToFront();
  // Looks a word up as if typed and entered (a word from the command line
  // or handed over by a later start).
  void LookUpWord(const QString& word);
  void LookupInput(bool firstPass);
  void SwitchDictionary(const std::string& languageCode);
  void SetDirection(int direction);
  void SaveWindowSettings();
  // Writes everything a close writes (the place in the list, the window
  // settings, the fonts) and leaves the window open.
  void SaveState();
  void RefreshList();
  void ShowSelectedEntry();
  // Names a companion file found damaged (its feature is off) in the status
  // bar; nothing for an empty path.
  void ShowDamagedFile(const std::string& path);
  CommandTable& commands() { return commands_; }
  MainOptions& options() { return options_; }
  // The direction shown: the open set's, as the engine reports it (the
  // options word stores it after every turn); without a set, the stored one
  // the next set opens in.
  int Direction() const;
  const LookupHistory& history() const { return history_; }
  LookupHistory& history() { return history_; }
  MainWindowSearches& searches() { return *searches_; }
  InputBox* input() const { return input_; }
  WordListView* list() const { return list_; }
  WordListModel& model() { return model_; }
  QString pronunciation() const;
  QString entryCount() const;
  int skin() const { return skin_; }
  MainWindowCapture& capture() { return *capture_; }
  const DisplayFonts& displayFonts() const { return fonts_; }
  // The fonts of the list's columns (WordListModel::Column) as shown now.
  std::array<QFont, 4> ColumnFonts() const;
  const std::string& languageCode() const { return languageCode_; }
  TypeTip& typeTip() { return *typeTip_; }
  QWidget* thumbTip() const;
  // A window rectangle (screen coordinates) moved off the input box: beside
  // the main window or over its list (KeepInputBoxClear).
  WindowRect ClearOfInputBox(WindowRect rect) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  // The wheel over the alphabet scale.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Construction.
  void BuildWidgets();
  void BuildCommands();
  void AddOptionCommand(Command command, MainOption option, std::function<void()> after = {});
  void BuildMenus();
  void ReadPlacement();
  void OpenCurrentSet();

  // Layout and appearance.
  void Layout();
  void UpdateTitle();
  void ApplyFonts();
  void SizeColumns();
  void ApplyListColours();
  void UpdateToolBars();
  void UpdateMinimumSize();
  void ApplyAlwaysOnTop();

  // The list.
  void FillWordList();
  void ScrollBy(long n);
  void OnScaleAction(int action);
  void OnScaleMoved(int position);
  void OnScaleReleased();
  void SetScrollRange();
  void OnSelectionChanged();
  void CopyListWordToInput();
  std::string SelectedText(int column) const;
  // The pronunciation line of the selected row, as stored (pronunciation bytes).
  std::string SelectedPronunciationLine() const;

  // Typing and polling.
  void OnInputEdited(const QString& text);
  void TypedIntoInput(const std::string& text, bool searchAsYouType);
  void Poll();
  void RestartPoll();
  void CommitHistoryCandidate();
  void OnEscape();
  void FinishLookup(const LookupResult& result);
  void ShowNotFoundNotice();
  void TurnToDirection(int direction);

  // Commands.
  bool SetOpen() const;
  void LookupTranslationOtherWay();
  void ToggleHistoryPopup();
  void ChooseFromHistory(int row);
  void SetSkin(int skin);
  void ChooseListColour(ListColour which);
  void OpenFontDialog();
  void OpenTypeColourDialog();
  void ShowHelp();
  void ShowAbout();
  void AddSelectedToTrainer();  // (trainer_export.cpp)
  void ExportSelectedPair(ExportFormat format);  // "Export to CSV/Anki" (trainer_export.cpp)
  std::string CurrentInput() const;

  CDictEngine& engine_;
  MainOptions options_;
  LookupHistory history_;
  WordLookup lookup_;
  CommandTable commands_;
  WordListModel model_;
  TypeColours typeColours_;
  DisplayFonts fonts_;
  std::string languageCode_;
  char tag_ = 0;
  std::string startWord_;
  int skin_ = 2;
  int split_ = 0;
  long historyCandidate_ = 0;
  bool selectionChanged_ = false;
  // The list stands at the neighbour of a word that was not found: the
  // pronunciation line stays empty (not the neighbour's) until the selection moves.
  bool selectionNotFound_ = false;
  bool polled_ = false;
  bool polling_ = false;
  bool switching_ = false;
  bool dragging_ = false;

  InputBox* input_ = nullptr;
  QToolButton* pictureButton_ = nullptr;
  QWidget* listPane_ = nullptr;
  WordListView* list_ = nullptr;
  QScrollBar* scale_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QToolBar* mainBar_ = nullptr;    // always shown
  QToolBar* firstBar_ = nullptr;
  QToolBar* secondBar_ = nullptr;
  QLabel* pronunciation_ = nullptr;
  QLabel* keyboardPane_ = nullptr;
  QLabel* countPane_ = nullptr;
  QLabel* thumbTip_ = nullptr;
  TypeTip* typeTip_ = nullptr;
  QListWidget* historyPopup_ = nullptr;
  QTimer poll_, historyTimer_;
  std::unique_ptr<MainWindowSpeech> speech_;
  std::unique_ptr<MainWindowCapture> capture_;
  std::unique_ptr<MainWindowSearches> searches_;
  std::unique_ptr<MainWindowKeyboard> keyboard_;
  std::unique_ptr<MainWindowEditing> editing_;
  std::unique_ptr<MainWindowFind> find_;
};

}  // namespace vokra
