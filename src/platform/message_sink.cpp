#include "platform/message_sink.h"

#include <cstdio>

#include "platform/messages.h"

namespace vokra {

void ConsoleMessageSink::ShowMessage(int number) {
  const std::string& text = MessageString(number);
  std::fprintf(stderr, "message %d: %s\n", number, text.c_str());
}

void ConsoleMessageSink::ShowText(const std::string& text, const std::string& caption) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

namespace {
SilentMessageSink silentSink;
MessageSink* currentSink = &silentSink;
}  // namespace

MessageSink& Messages() { return *currentSink; }

void SetMessages(MessageSink* sink) { currentSink = sink ? sink : &silentSink; }

}  // namespace vokra
