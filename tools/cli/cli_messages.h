#pragma once
// How vokra-cli says what the core reports: the message strings of the
// interface language's catalog, printed on stderr as "vokra-cli: TEXT".
#include <string>

#include "platform/message_sink.h"

namespace vokra::cli {

// Loads the catalog of the interface language the profile names ("Language
// of Menu"), or English when it names none or its catalog is missing. The
// texts stay UTF-8, as the CLI only prints them. False when no catalog could
// be read; the sink then says so with every message it prints.
bool LoadCliCatalog();

class CliMessageSink : public MessageSink {
 public:
  // "vokra-cli: TEXT"; without a text "vokra-cli: message N" and why.
  void ShowMessage(int number) override;
  // "vokra-cli: TEXT" with the name in place of its "%s".
  void ShowMessageNaming(int number, const std::string& name) override;
  // "vokra-cli: CAPTION: TEXT", converted from the core's code page.
  void ShowText(const std::string& text, const std::string& caption) override;
  // The number of the last message shown, 0 before any.
  int LastMessage() const { return last_; }
  void ForgetLastMessage() { last_ = 0; }
  void SetCatalogProblem(std::string problem) { catalogProblem_ = std::move(problem); }

 private:
  int last_ = 0;
  std::string catalogProblem_;
};

// The sink main() installs for every subcommand.
CliMessageSink& CliMessages();

}  // namespace vokra::cli
