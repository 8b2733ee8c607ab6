#pragma once
// The main window's speech: the speak commands, the speech modes, speakers
// and voice families in the command table, Ctrl+T (speak the input) and
// Ctrl+R (speak the selected list word) in the input box, and the
// per-language voice's break report carried over to the window's thread.
// The speech plugins are loaded when the first word is spoken. Without a
// sound device speech is silent and the status bar says so once.
#include "speech/speech_output.h"

namespace vokra {

class CDictEngine;
class CommandTable;
class MainWindow;

class MainWindowSpeech : public SpeechHost {
 public:
  MainWindowSpeech(MainWindow& window, CDictEngine& engine);
  ~MainWindowSpeech() override;

  // Registers the speech commands; call once the input box exists.
  void AddCommands(CommandTable& commands);

  bool HasOpenDictionary() const override;
  int LanguageNumber() const override;
  std::string InputText() const override;
  std::optional<std::string> SelectedForeignWord() override;
  TextSelection InputSelection() const override;
  void FocusInput(const TextSelection* selection) override;
  void PostSpeechBreak(int position) override;

 private:
  void ApplySetting(int commandId);
  // Speaks the input (or the selected list word); the speech plugins are
  // loaded at the first word spoken, so that the window opens without them.
  void Speak(bool input);
  void ExplainSilenceSoon();

  MainWindow& window_;
  CDictEngine& engine_;
  SpeechOutput output_;
  bool silenceExplained_ = false;
};

}  // namespace vokra
