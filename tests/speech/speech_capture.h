#pragma once
// What the speech plugins said, read back from their capture folder (the
// plugins write it instead of playing when VOKRA_SPEECH_CAPTURE is set),
// and a main window stand-in for the speech output.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "speech/speech_output.h"
#include "support/fixtures.h"

namespace vokra::test {

struct SpokenLine {
  int number = 0;
  std::string channel;  // "cdv32" or "cagent"
  std::string voice;
  std::string text;     // UTF-8
};

struct EndLine {
  std::string state;  // "end" or "stopped"
  long samples = 0;
};

// Points the plugins' capture at a fresh folder for the object's lifetime.
class SpeechCapture {
 public:
  explicit SpeechCapture(bool paced = false);
  ~SpeechCapture();
  const std::filesystem::path& folder() const { return dir_.path(); }

  // The utterances asked for so far, in order.
  std::vector<SpokenLine> Spoken() const;
  // Waits (up to 20 s) until `count` utterances have ended; their ends.
  std::map<int, EndLine> WaitForEnds(std::size_t count) const;

 private:
  ScratchDir dir_;
};

// The main window as the speech output sees it.
class FakeSpeechHost : public SpeechHost {
 public:
  bool dictionaryOpen = true;
  int languageNumber = 2;
  std::string input;
  std::optional<std::string> selectedWord;
  TextSelection selection{1, 3};
  int focusCount = 0;
  std::optional<TextSelection> restoredSelection;

  bool HasOpenDictionary() const override { return dictionaryOpen; }
  int LanguageNumber() const override { return languageNumber; }
  std::string InputText() const override { return input; }
  std::optional<std::string> SelectedForeignWord() override { return selectedWord; }
  TextSelection InputSelection() const override { return selection; }
  void FocusInput(const TextSelection* restore) override;
  void PostSpeechBreak(int position) override;

  // Waits (up to 20 s) for the next position the voice reported.
  std::optional<int> WaitForBreak();
  std::size_t BreakCount();

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<int> breaks_;
};

}  // namespace vokra::test
