#include "app/command_line.h"

#include <cstdlib>
#include <cstring>

namespace vokra {

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (const std::string& argument : arguments) {
    if (argument.empty() || (argument[0] != '-' && argument[0] != '/')) continue;
    Flag flag;
    flag.text = argument.substr(1);
    flag.known = !flag.text.empty() && std::strchr("dDlLtTwWaA", flag.text[0]) != nullptr;
    line.flags_.push_back(flag);
  }
  return line;
}

bool CommandLine::FindOption(const char* letters, std::string* value, bool markUsed) {
  for (Flag& flag : flags_) {
    if (flag.text.empty()) continue;
    const char first = flag.text[0];
    if ((flag.known && first == letters[0]) || first == letters[1]) {
      if (value) *value = flag.text.substr(1);
      if (markUsed) flag.used = true;
      return true;
    }
  }
  return false;
}

int CommandLine::NumberOf(const std::string& value) {
  return static_cast<int>(std::strtol(value.c_str(), nullptr, 10));
}

bool CommandLine::StartMinimised() const {
  for (const Flag& flag : flags_) {
    std::string text = flag.text;
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
    if (text == "l" || text == "L") return true;
  }
  return false;
}

}  // namespace vokra
