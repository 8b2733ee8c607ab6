#include "speech/speech_output.h"

#include <array>

#include "text/case_tables.h"
#include "text/text_helpers.h"

namespace vokra {

namespace {

// Per-language voices by language number: English 1, German 2, Russian 6,
// Italian 4, French 3, Spanish 5.
constexpr int kFirstVoicedLanguage = 2;
constexpr std::array<int, 6> kVoiceOfLanguage{1, 2, 6, 4, 3, 5};

}  // namespace

int RecordedVoiceFor(int languageNumber) {
  const int index = languageNumber - kFirstVoicedLanguage;
  if (index < 0 || index >= static_cast<int>(kVoiceOfLanguage.size())) return 0;
  return kVoiceOfLanguage[index];
}

SpeechOutput::SpeechOutput(SpeechLibraries& libraries, SpeechHost& host)
    : libraries_(libraries), host_(host), breakTarget_{&SpeechOutput::NotifyBreak, this} {}

SpeechOutput::~SpeechOutput() {
  if (breakTargetGiven_) libraries_.VoiceStop();
}

void SpeechOutput::NotifyBreak(void* context, int position) {
  static_cast<SpeechOutput*>(context)->host_.PostSpeechBreak(position);
}

void SpeechOutput::Speak(bool fromInput) {
  if (!host_.HasOpenDictionary()) return;
  if ((settings_.born || settings_.mixed) && !libraries_.VoiceGetReading()) {
    if (SpeakRecorded(fromInput)) return;
  }
  SpeakSynthetic(fromInput);
}

// True when the per-language voice took the request (spoken or refused
// for want of a text); false hands it to the synthetic voice.
bool SpeechOutput::SpeakRecorded(bool fromInput) {
  const int voice = RecordedVoiceFor(host_.LanguageNumber());
  const TextSelection selection = host_.InputSelection();
  if (voice == 0 || libraries_.VoiceOpen(voice) == 0) {
    host_.FocusInput(nullptr);
    return false;
  }
  std::string text;
  if (fromInput) {
    text = host_.InputText();
  } else if (std::optional<std::string> word = host_.SelectedForeignWord()) {
    text = std::string(ForeignWordOf(*word));
  }
  if (text.empty()) {
    host_.FocusInput(nullptr);
    return true;
  }
  libraries_.VoiceStop();
  lastText_ = std::move(text);
  const STXBreakTarget* target = settings_.mixed ? &breakTarget_ : nullptr;
  breakTargetGiven_ = breakTargetGiven_ || target;
  libraries_.VoiceRead(lastText_.c_str(), static_cast<int>(lastText_.size()), target);
  host_.FocusInput(&selection);
  return true;
}

void SpeechOutput::SpeakSynthetic(bool fromInput) {
  std::string text;
  if (fromInput) {
    text = host_.InputText();
  } else if (std::optional<std::string> word = host_.SelectedForeignWord()) {
    text = std::move(*word);
  } else {
    host_.FocusInput(nullptr);
    return;
  }
  if (!text.empty() && !settings_.born)
    libraries_.ReadAgent(settings_.AgentVoiceCode(), text.c_str());
}

void SpeechOutput::OnSpeechBreak(int position) {
  if (settings_.born) {
    lastText_.clear();
    return;
  }
  if (lastText_.empty() || settings_.speaker < 1 || settings_.speaker > 4) return;
  if (position >= 0 && position < static_cast<int>(lastText_.size())) {
    const std::string rest = GraveToAcute(std::string_view(lastText_).substr(position));
    libraries_.ReadAgent(settings_.AgentVoiceCode(), rest.c_str());
  }
  lastText_.clear();
}

}  // namespace vokra
