#include "speech/speech_capture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace vokra::test {

namespace {

constexpr auto kPatience = std::chrono::seconds(20);

std::vector<std::vector<std::string>> ReadLog(const std::filesystem::path& folder) {
  std::vector<std::vector<std::string>> lines;
  std::ifstream in(folder / "speech.log");
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> fields;
    std::stringstream split(line);
    std::string field;
    while (std::getline(split, field, '\t')) fields.push_back(field);
    lines.push_back(std::move(fields));
  }
  return lines;
}

}  // namespace

SpeechCapture::SpeechCapture(bool paced) {
  setenv("VOKRA_SPEECH_CAPTURE", dir_.path().c_str(), 1);
  if (paced)
    setenv("VOKRA_SPEECH_CAPTURE_PACED", "1", 1);
  else
    unsetenv("VOKRA_SPEECH_CAPTURE_PACED");
}

SpeechCapture::~SpeechCapture() {
  unsetenv("VOKRA_SPEECH_CAPTURE");
  unsetenv("VOKRA_SPEECH_CAPTURE_PACED");
}

std::vector<SpokenLine> SpeechCapture::Spoken() const {
  std::vector<SpokenLine> spoken;
  for (const auto& fields : ReadLog(folder())) {
    if (fields.size() < 4 || fields[1] != "speak") continue;
    spoken.push_back({std::atoi(fields[0].c_str()), fields[2], fields[3],
                      fields.size() > 4 ? fields[4] : ""});
  }
  return spoken;
}

std::map<int, EndLine> SpeechCapture::WaitForEnds(std::size_t count) const {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  for (;;) {
    std::map<int, EndLine> ends;
    for (const auto& fields : ReadLog(folder()))
      if (fields.size() == 3 && fields[1] != "speak")
        ends[std::atoi(fields[0].c_str())] = {fields[1], std::atol(fields[2].c_str())};
    if (ends.size() >= count || std::chrono::steady_clock::now() > deadline) return ends;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void FakeSpeechHost::FocusInput(const TextSelection* restore) {
  ++focusCount;
  if (restore) restoredSelection = *restore;
}

void FakeSpeechHost::PostSpeechBreak(int position) {
  {
    std::lock_guard lock(mutex_);
    breaks_.push_back(position);
  }
  posted_.notify_all();
}

std::optional<int> FakeSpeechHost::WaitForBreak() {
  std::unique_lock lock(mutex_);
  if (!posted_.wait_for(lock, kPatience, [this] { return !breaks_.empty(); })) return std::nullopt;
  const int position = breaks_.front();
  breaks_.pop_front();
  return position;
}

std::size_t FakeSpeechHost::BreakCount() {
  std::lock_guard lock(mutex_);
  return breaks_.size();
}

}  // namespace vokra::test
