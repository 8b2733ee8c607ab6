#pragma once
// From process start to the shown main window, and back: the profile, the
// command line, the interface language, the hand-over to a running
// instance, the visual style, the dictionary to open, the keyboard layout.
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/main_window.h"

namespace vokra {

class CDictEngine;
class SystemLayouts;
struct KeyboardSettings;

// The dictionary to open: the stored code, replaced by flag l's number
// (0..12 -> message string 2002 + n); when its data file is missing, the
// first of message strings 2002..2014 that has one, else 2002.
std::string ChooseDictionary(const std::string& stored, CommandLine& line);
// The first of message strings 2002..2014 whose data file exists; "" when none.
std::string FirstReachableDictionary();

// Activates an installed English layout at start when remapping is on and
// system layouts are not followed. True when the layout changed.
bool ActivateEnglishLayoutAtStart(SystemLayouts& layouts, const KeyboardSettings& settings);

class VokraApp {
 public:
  explicit VokraApp(CDictEngine& engine);
  ~VokraApp();
  // The start-up sequence; false ends the process without a window (another
  // instance took over, or a signal came while the dictionary was made).
  bool InitInstance(const std::vector<std::string>& arguments);
  MainWindow* window() const { return window_.get(); }
  int uiLanguage() const { return uiLanguage_; }

 private:
  void StartKeyboard();
  void EndAsClosed();

  CDictEngine& engine_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<class RestartListener> listener_;
  std::unique_ptr<class QtMessageSink> sink_;
  std::unique_ptr<class X11SystemLayouts> layouts_;
  std::unique_ptr<class KeyboardRemapper> remapper_;
  std::unique_ptr<class KeyboardFilter> keyFilter_;
  std::unique_ptr<class SessionEnd> sessionEnd_;
  int uiLanguage_ = 0;
  bool ending_ = false;  // a signal asked the program to end
};

}  // namespace vokra
