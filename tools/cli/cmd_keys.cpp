// vokra-cli keys --type T [--qwertz] KEY...
// Types keys through the keyboard remapper, each key one typed character
// that passes the remapper's hook twice (looked at, then removed) as the
// message loop passes it, and prints the text produced as UTF-8.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "command.h"
#include "keyboard/keyboard_remapper.h"
#include "keyboard/us_keyboard.h"
#include "platform/profile.h"
#include "text/codepage.h"

namespace {

using vokra::cli::ParseNumber;

struct TypedKey {
  int scanCode;
  bool shift;
};

std::optional<TypedKey> ParseKey(const std::string& word) {
  const bool shift = !word.empty() && word[0] == 'S';
  const auto scanCode = ParseNumber(shift ? word.substr(1) : word, 1, 255);
  if (!scanCode) return std::nullopt;
  return TypedKey{static_cast<int>(*scanCode), shift};
}

// The character the application receives for one key, or nothing for a
// dead key or a key that types no character.
std::optional<char> TypeKey(vokra::KeyboardRemapper& remapper, const TypedKey& key) {
  const uint8_t typed = vokra::UsKeyboardCharacter(key.scanCode, key.shift);
  if (typed == 0) return std::nullopt;
  const vokra::KeyModifiers modifiers{key.shift, false, false};
  vokra::KeyMessage delivered;
  for (bool removed : {false, true}) {
    delivered = vokra::KeyMessage{vokra::kWmChar, typed, vokra::KeyLParam(key.scanCode)};
    remapper.HookMessage(vokra::kHookAction, removed, delivered, modifiers);
  }
  if (delivered.message != vokra::kWmChar) return std::nullopt;
  return static_cast<char>(delivered.wParam & 0xFF);
}

int RunKeys(const std::vector<std::string>& args) {
  using vokra::cli::Fail;
  std::optional<int> type;
  bool qwertz = false;
  std::vector<TypedKey> keys;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--type") {
      if (i + 1 >= args.size() || !(type = ParseNumber(args[i + 1], 1, 9)))
        return Fail("--type needs a layout type from 1 to 9");
      ++i;
    } else if (args[i] == "--qwertz") {
      qwertz = true;
    } else if (auto key = ParseKey(args[i])) {
      keys.push_back(*key);
    } else {
      return Fail("not a key: " + args[i] + " (a scan code 1 to 255, \"S\" before it for Shift)");
    }
  }
  if (!type) return Fail("missing --type T");
  if (keys.empty()) return Fail("no keys given");

  vokra::ProfileFile noFile;  // defaults only; nothing is saved
  vokra::KeyboardRemapper remapper(noFile);
  vokra::KeyboardChoices choices;
  choices.remapping = true;
  choices.qwerty = choices.qwertys = !qwertz;
  choices.primary = *type;
  remapper.ApplyChoices(choices);
  remapper.SetKeyboardSide(vokra::kPrimarySide);

  std::string produced;
  for (const TypedKey& key : keys) {
    if (auto c = TypeKey(remapper, key)) produced += *c;
  }
  const std::string text = vokra::ToUtf8(produced, remapper.ActiveCodePage());
  std::printf("%s\n", text.c_str());
  return vokra::cli::kExitOk;
}

vokra::cli::CommandRegistration reg("keys", "keys --type T [--qwertz] KEY...   (KEY: scan code, S13 = Shift+13)",
                                    RunKeys);

}  // namespace
