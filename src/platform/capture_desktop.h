#pragma once
// What the word capture asks of the desktop: switch to the window that was
// active before the program's own, synthesise the copy keys there, and
// come back. The X11 implementation (XTest and the window manager's
// active-window history) lives with the main window; tests use a fake.
#include <functional>
#include <string>
#include <vector>

namespace vokra {

enum class SynthesisedKey { Control, Insert, C };

class CaptureDesktop {
 public:
  virtual ~CaptureDesktop() = default;
  // Whether keys can be synthesised into another program's window (false
  // on Wayland, without XTest or without a window manager that switches
  // windows on request).
  virtual bool CanSynthesiseKeys() = 0;
  // Activates the window that was active before the program's own and
  // remembers it; false when there is none.
  virtual bool ActivatePreviousWindow() = 0;
  // Activates the program's own main window again.
  virtual void ActivateOwnWindow() = 0;
  // One key transition into whatever window has the keyboard focus.
  virtual void SendKey(SynthesisedKey key, bool press) = 0;
};

// Records what the capture asked for, for tests.
class RecordingCaptureDesktop : public CaptureDesktop {
 public:
  bool CanSynthesiseKeys() override { return canSynthesise; }
  bool ActivatePreviousWindow() override {
    steps.push_back("previous");
    return hasPrevious;
  }
  void ActivateOwnWindow() override { steps.push_back("own"); }
  void SendKey(SynthesisedKey key, bool press) override {
    static const char* const kNames[] = {"Control", "Insert", "C"};
    steps.push_back(std::string(kNames[static_cast<int>(key)]) + (press ? " down" : " up"));
    if (onKey) onKey(key, press);
  }

  bool canSynthesise = true;
  bool hasPrevious = true;
  std::vector<std::string> steps;
  // Called after each key is recorded (a test's "other program" reacts here).
  std::function<void(SynthesisedKey, bool)> onKey;
};

}  // namespace vokra
