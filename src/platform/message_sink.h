#pragma once
// How core code tells the user something without knowing about windows.
// The application shows message boxes; the CLI prints; tests record.
#include <string>
#include <vector>

namespace vokra {

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // Show message string `number` of the interface language.
  virtual void ShowMessage(int number) = 0;
  // Show a text with a caption (for the few messages whose text is fixed).
  virtual void ShowText(const std::string& text, const std::string& caption) = 0;
  // Show message string `number`, whose "%s" stands for `name` (a file or
  // folder, as the file system spells it). Sinks that cannot show the name
  // show the message alone.
  virtual void ShowMessageNaming(int number, const std::string& name) {
    (void)name;
    ShowMessage(number);
  }
};

// Remembers every message, for tests.
class RecordingMessageSink : public MessageSink {
 public:
  struct Entry {
    int number = 0;  // 0 for a ShowText entry
    std::string text;
    std::string caption;
  };
  void ShowMessage(int number) override { entries.push_back({number, {}, {}}); }
  // Recorded with the name as its text.
  void ShowMessageNaming(int number, const std::string& name) override { entries.push_back({number, name, {}}); }
  void ShowText(const std::string& text, const std::string& caption) override {
    entries.push_back({0, text, caption});
  }
  std::vector<Entry> entries;
};

// Prints "caption: text" (or the message string) on stderr, for the CLI.
class ConsoleMessageSink : public MessageSink {
 public:
  void ShowMessage(int number) override;
  void ShowText(const std::string& text, const std::string& caption) override;
};

// Says nothing. The default where no sink was given.
class SilentMessageSink : public MessageSink {
 public:
  void ShowMessage(int) override {}
  void ShowText(const std::string&, const std::string&) override {}
};

// The process-wide sink that core code reports through; never null.
MessageSink& Messages();
// Installs a sink (not owned); nullptr restores the silent default.
void SetMessages(MessageSink* sink);

}  // namespace vokra
