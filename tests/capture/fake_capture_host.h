#pragma once
// The main window as the capture sees it, in memory: an input box of 240
// characters and a record of look-ups and window moves.
#include <string>
#include <vector>

#include "capture/capture_host.h"
#include "capture/normalise_spaces.h"

namespace vokra::test {

class FakeCaptureHost : public CaptureHost {
 public:
  CaptureOptions Options() const override { return options; }
  std::string InputText() const override { return input; }
  void SetInputText(const std::string& utf8) override { input = FirstCharacters(utf8, kCapturedTextLimit); }
  void InsertIntoInput(const std::string& utf8) override { SetInputText(input + utf8); }
  void FocusInput() override { events.push_back("focus"); }
  void SelectInputOnNextRefresh() override { events.push_back("select"); }
  void LookupInput(bool firstPass) override {
    lookups.push_back(input);
    events.push_back(firstPass ? "lookup first" : "lookup");
  }
  bool IsActive() const override { return active; }
  bool IsMinimised() const override { return minimised; }
  void Restore() override { events.push_back("restore"); }
  void BringToFront() override { events.push_back("front"); }
  void ShowBusy(bool on) override { events.push_back(on ? "busy" : "idle"); }

  CaptureOptions options;
  std::string input;
  bool active = false;
  bool minimised = false;
  std::vector<std::string> lookups;  // the input text at each look-up
  std::vector<std::string> events;
};

}  // namespace vokra::test
