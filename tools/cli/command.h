#pragma once
// The subcommands of vokra-cli. Each cmd_*.cpp defines one and registers it
// with a static CommandRegistration; main() dispatches on the first word.
#include <functional>
#include <string>
#include <vector>

namespace vokra::cli {

// Exit codes of the command-line contract.
constexpr int kExitOk = 0;
constexpr int kExitNotFound = 1;
constexpr int kExitBadInput = 2;

// args holds the words after the subcommand name.
using CommandFn = std::function<int(const std::vector<std::string>& args)>;

struct Command {
  std::string name;
  std::string usage;  // one or more lines for the help text
  CommandFn run;
};

const std::vector<Command>& Commands();

struct CommandRegistration {
  CommandRegistration(std::string name, std::string usage, CommandFn run);
};

// Prints "vokra-cli: <message>" on stderr and returns kExitBadInput.
int Fail(const std::string& message);

}  // namespace vokra::cli
