#pragma once
// The subcommands of vokra-cli. Each cmd_*.cpp defines one and registers it
// with a static CommandRegistration; main() dispatches on the first word.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vokra::cli {

// Exit codes of the command-line contract (the usage text lists them).
constexpr int kExitOk = 0;
constexpr int kExitNotFound = 1;   // the thing asked for is not there
constexpr int kExitBadInput = 2;   // bad arguments or unreadable files
constexpr int kExitBusy = 3;       // a record is locked by another process

// args holds the words after the subcommand name.
using CommandFn = std::function<int(const std::vector<std::string>& args)>;

struct Command {
  std::string name;
  std::string usage;  // one or more lines for the help text; later lines indented
  CommandFn run;
};

const std::vector<Command>& Commands();

struct CommandRegistration {
  CommandRegistration(std::string name, std::string usage, CommandFn run);
};

// Prints "vokra-cli: <message>" on stderr and returns kExitBadInput.
int Fail(const std::string& message);
// A write that failed with the engine result rc: a full disk is said with
// the catalog's message naming the file, anything else as "WHAT (error
// RC)". Returns kExitBadInput.
int FailedWrite(const std::string& what, int rc);
// Prints "vokra-cli: record N is locked by another process" on stderr and
// returns kExitBusy.
int Busy(long record);

// A number written in decimal digits only (no sign, no blanks) within
// [low, high]; nothing otherwise.
std::optional<long> ParseNumber(const std::string& text, long low, long high);

}  // namespace vokra::cli
