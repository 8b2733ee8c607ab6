#pragma once
// Speaking a foreign word: the choice between the per-language voice and
// the synthetic voice, the text each of them gets, and the hand-over of the
// rest of a text from the per-language voice to the synthetic one when the
// former reports where it stopped.
//
// Everything here runs on the user-interface thread except
// SpeechHost::PostSpeechBreak, which the per-language voice's thread calls.
#include <optional>
#include <string>

#include "speech/speech_libraries.h"
#include "speech/speech_settings.h"

namespace vokra {

struct TextSelection {
  int start = 0;
  int end = 0;
};

// What the speech output needs from the main window.
class SpeechHost {
 public:
  virtual ~SpeechHost() = default;
  virtual bool HasOpenDictionary() const = 0;
  // The language number of the open dictionary.
  virtual int LanguageNumber() const = 0;
  // The input box text, single-byte in the dictionary's code page.
  virtual std::string InputText() const = 0;
  // The foreign side of the entry selected in the word list (its headword,
  // or its translation when the direction is Czech-to-foreign), read without
  // moving the dictionary's current record; nothing when no row is selected.
  virtual std::optional<std::string> SelectedForeignWord() = 0;
  virtual TextSelection InputSelection() const = 0;
  // Moves the keyboard focus to the input box; with a selection, puts that
  // selection back and scrolls it into view.
  virtual void FocusInput(const TextSelection* selection) = 0;
  // Called on the speech plugin's thread: must hand the position over to the
  // user-interface thread, where SpeechOutput::OnSpeechBreak is called with
  // it, and return at once (never wait for the user-interface thread).
  virtual void PostSpeechBreak(int position) = 0;
};

// The per-language voice for a language number (1..6), 0 for none.
int RecordedVoiceFor(int languageNumber);

class SpeechOutput {
 public:
  SpeechOutput(SpeechLibraries& libraries, SpeechHost& host);
  // Stops a reading that could still report to this object.
  ~SpeechOutput();
  SpeechOutput(const SpeechOutput&) = delete;
  SpeechOutput& operator=(const SpeechOutput&) = delete;

  SpeechSettings& Settings() { return settings_; }
  const SpeechSettings& Settings() const { return settings_; }

  // Speaks the input box text (fromInput) or the selected list word.
  void Speak(bool fromInput);
  // The per-language voice did not speak its last text from this position
  // on: in mode "MIXED" the synthetic voice speaks the rest.
  void OnSpeechBreak(int position);

  // The last text given to the per-language voice (empty after the
  // hand-over).
  const std::string& LastText() const { return lastText_; }

 private:
  bool SpeakRecorded(bool fromInput);
  void SpeakSynthetic(bool fromInput);
  static void NotifyBreak(void* context, int position);

  SpeechLibraries& libraries_;
  SpeechHost& host_;
  SpeechSettings settings_;
  std::string lastText_;
  STXBreakTarget breakTarget_;
  bool breakTargetGiven_ = false;
};

}  // namespace vokra
