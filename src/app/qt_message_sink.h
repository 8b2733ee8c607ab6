#pragma once
// Messages of the core shown as message boxes over the active window.
#include "platform/message_sink.h"

namespace vokra {

class QtMessageSink : public MessageSink {
 public:
  void ShowMessage(int number) override;
  void ShowText(const std::string& text, const std::string& caption) override;
  void ShowMessageNaming(int number, const std::string& name) override;
};

}  // namespace vokra
