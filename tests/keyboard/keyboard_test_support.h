#pragma once
// Typing through a remapper the way the message loop delivers characters.
#include <fstream>
#include <string>
#include <vector>

#include "keyboard/keyboard_remapper.h"
#include "platform/profile.h"
#include "support/fixtures.h"

namespace vokra::test {

// One typed key: a scan code, the character the system typed for it, and
// the modifiers held.
struct Stroke {
  int scanCode;
  uint8_t typed;
  KeyModifiers modifiers = {};
};

// What the application receives for one WM_CHAR after it passed the hook
// `passes` times (looked at, then removed): the final message, and whether
// every pass gave the same result.
struct Delivery {
  KeyMessage message;
  bool passesAgree = true;
};

inline Delivery TypeChar(KeyboardRemapper& remapper, const Stroke& stroke, int passes = 2) {
  Delivery delivery;
  for (int pass = 0; pass < passes; ++pass) {
    KeyMessage message{kWmChar, stroke.typed, KeyLParam(stroke.scanCode)};
    remapper.HookMessage(kHookAction, pass == passes - 1, message, stroke.modifiers);
    if (pass > 0 && (message.message != delivery.message.message ||
                     message.wParam != delivery.message.wParam))
      delivery.passesAgree = false;
    delivery.message = message;
  }
  return delivery;
}

// The text the application receives (dead keys give nothing), as bytes.
inline std::string TypeText(KeyboardRemapper& remapper, const std::vector<Stroke>& strokes,
                            int passes = 2) {
  std::string text;
  for (const Stroke& stroke : strokes) {
    const Delivery d = TypeChar(remapper, stroke, passes);
    if (d.message.message == kWmChar) text += static_cast<char>(d.message.wParam);
  }
  return text;
}

// A profile file in a scratch folder with the given "Settings" lines.
class KeyboardProfile {
 public:
  explicit KeyboardProfile(const std::vector<std::pair<std::string, int>>& settings = {})
      : profile_(dir_ / "vokra.ini") {
    std::ofstream out(profile_.path());
    out << "[Settings]\n";
    for (const auto& [key, value] : settings) out << key << "=" << value << "\n";
  }
  ProfileFile& profile() { return profile_; }

 private:
  ScratchDir dir_;
  ProfileFile profile_;
};

}  // namespace vokra::test
