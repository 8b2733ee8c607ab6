#include "app/main_window_speech.h"

#include <QLineEdit>
#include <algorithm>
#include <QStatusBar>
#include <QTimer>

#include "app/main_window.h"
#include "app/qt_text.h"
#include "app/word_list_view.h"
#include "dictionary/set/dict_engine.h"

namespace vokra {
namespace {

// The plugins speak on their own threads; the sound device has been tried
// well within this time after a word was asked for.
constexpr int kSoundCheckMs = 2000;
constexpr int kNoSoundDeviceMessage = 495001;
constexpr int kStatusMessageMs = 15000;
constexpr int kNoSoundDevice = 2;  // SoundDeviceState

}  // namespace

MainWindowSpeech::MainWindowSpeech(MainWindow& window, CDictEngine& engine)
    : window_(window), engine_(engine), output_(ProcessSpeechLibraries(), *this) {
  output_.Settings() = SpeechSettings::Read();
}

MainWindowSpeech::~MainWindowSpeech() = default;

void MainWindowSpeech::AddCommands(CommandTable& commands) {
  auto open = [this] { return HasOpenDictionary(); };
  commands.Add({.id = CommandId::SpeakInput,
                .inputKeys = {QKeySequence(Qt::CTRL | Qt::Key_T)},
                .group = MenuGroup::SpeechSpeak,
                .run = [this] { Speak(true); },
                .enabled = open});
  commands.Add({.id = CommandId::SpeakListWord,
                .text = 1201,
                .inputKeys = {QKeySequence(Qt::CTRL | Qt::Key_R)},
                .group = MenuGroup::SpeechSpeak,
                .run = [this] { Speak(false); },
                .enabled = open});
  const std::vector<int> families = VoiceFamilyCommands();
  for (int id : SpeechSettingCommands()) {
    const CommandId command{id};
    const MenuGroup group =
        std::find(families.begin(), families.end(), id) != families.end()             ? MenuGroup::SpeechVoices
        : command >= CommandId::Speaker1 && command <= CommandId::Speaker4 ? MenuGroup::SpeechSpeakers
                                                                             : MenuGroup::SpeechModes;
    commands.Add({.id = command,
                  .group = group,
                  .run = [this, id] { ApplySetting(id); },
                  .checked = [this, id] { return IsSpeechSettingChecked(id, output_.Settings()); }});
  }
}

void MainWindowSpeech::Speak(bool input) {
  ProcessSpeechLibraries().LoadSpeechLibraries();
  output_.Speak(input);
  ExplainSilenceSoon();
}

// Speech without a sound device stays silent; the status bar says why, once
// a run.
void MainWindowSpeech::ExplainSilenceSoon() {
  if (silenceExplained_) return;
  QTimer::singleShot(kSoundCheckMs, &window_, [this] {
    if (silenceExplained_ || ProcessSpeechLibraries().SoundDeviceState() != kNoSoundDevice) return;
    silenceExplained_ = true;
    window_.statusBar()->showMessage(Msg(kNoSoundDeviceMessage), kStatusMessageMs);
  });
}

void MainWindowSpeech::ApplySetting(int commandId) {
  if (!ApplySpeechSetting(commandId, output_.Settings())) return;
  output_.Settings().Write();
}

bool MainWindowSpeech::HasOpenDictionary() const { return engine_.IsOpen(); }

int MainWindowSpeech::LanguageNumber() const { return engine_.LanguageNumber(); }

std::string MainWindowSpeech::InputText() const {
  return FromQString(window_.input()->text(),
                     CodePageOfSide(engine_.LanguageNumber(), window_.Direction() == 0));
}

std::optional<std::string> MainWindowSpeech::SelectedForeignWord() {
  const int row = window_.list()->SelectedRow();
  if (row < 0 || row >= window_.model().rowCount()) return std::nullopt;
  const int column = window_.Direction() == 1 ? WordListModel::Translation : WordListModel::Headword;
  return window_.model().Text(row, column);
}

TextSelection MainWindowSpeech::InputSelection() const {
  const QLineEdit* input = window_.input();
  if (!input->hasSelectedText()) return {input->cursorPosition(), input->cursorPosition()};
  return {input->selectionStart(), input->selectionEnd()};
}

void MainWindowSpeech::FocusInput(const TextSelection* selection) {
  QLineEdit* input = window_.input();
  input->setFocus();
  if (!selection) return;
  if (selection->start == selection->end)
    input->setCursorPosition(selection->start);
  else
    input->setSelection(selection->start, selection->end - selection->start);
}

void MainWindowSpeech::PostSpeechBreak(int position) {
  // Runs on the voice's thread: the report waits in the window's queue and
  // is dropped with the window.
  QMetaObject::invokeMethod(
      &window_, [this, position] { output_.OnSpeechBreak(position); }, Qt::QueuedConnection);
}

}  // namespace vokra
