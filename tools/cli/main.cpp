#include <cstdio>
#include <string>
#include <vector>

#include "cli_messages.h"
#include "command.h"
#include "storage/db_table.h"
#include "storage/file_writes.h"

namespace vokra::cli {

namespace {
std::vector<Command>& Registry() {
  static std::vector<Command> commands;
  return commands;
}

constexpr const char* kExitStatuses =
    "exit status: 0 done, 1 not there (no match, no such record), 2 bad arguments or\n"
    "unreadable files (with a message on stderr), 3 busy (a record is locked by another process)\n";

const Command* FindCommand(const std::string& name) {
  for (const auto& command : Commands())
    if (command.name == name) return &command;
  return nullptr;
}

void PrintUsage() {
  std::FILE* out = stdout;
  std::fprintf(out, "usage: vokra-cli COMMAND ...   (vokra-cli COMMAND --help for one command)\n");
  for (const auto& command : Commands()) std::fprintf(out, "  %s\n", command.usage.c_str());
  std::fputs(kExitStatuses, out);
}

bool AsksForHelp(const std::string& word) { return word == "--help" || word == "-h" || word == "help"; }

}  // namespace

const std::vector<Command>& Commands() { return Registry(); }

CommandRegistration::CommandRegistration(std::string name, std::string usage, CommandFn run) {
  Registry().push_back({std::move(name), std::move(usage), std::move(run)});
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "vokra-cli: %s\n", message.c_str());
  return kExitBadInput;
}

int FailedWrite(const std::string& what, int rc) {
  if (rc == kErrDiskFull) {
    CliMessages().ShowMessageNaming(kMsgDiskFull, LastFailedFile());
    return kExitBadInput;
  }
  return Fail(what + " (error " + std::to_string(rc) + ")");
}

int Busy(long record) {
  std::fprintf(stderr, "vokra-cli: record %ld is locked by another process\n", record);
  return kExitBusy;
}

std::optional<long> ParseNumber(const std::string& text, long low, long high) {
  if (text.empty() || text.size() > 18) return std::nullopt;  // 18 digits cannot overflow
  long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < low || value > high) return std::nullopt;
  return value;
}

// "vokra-cli", "vokra-cli help" and "--help" print the whole usage on stdout;
// "help COMMAND" and "COMMAND --help" that command's.
int Main(const std::vector<std::string>& words) {
  if (words.empty() || (words.size() == 1 && AsksForHelp(words[0]))) {
    PrintUsage();
    return kExitOk;
  }
  const bool helpFirst = AsksForHelp(words[0]) && words.size() == 2;
  const std::string& name = helpFirst ? words[1] : words[0];
  const Command* command = FindCommand(name);
  if (!command) {
    std::fprintf(stderr, "vokra-cli: unknown command \"%s\" (vokra-cli help lists the commands)\n",
                 name.c_str());
    return kExitBadInput;
  }
  const std::vector<std::string> args(words.begin() + 1, words.end());
  if (helpFirst || (!args.empty() && (args[0] == "--help" || args.back() == "--help"))) {
    std::printf("usage: vokra-cli %s\n", command->usage.c_str());
    std::fputs(kExitStatuses, stdout);
    return kExitOk;
  }
  LoadCliCatalog();
  SetMessages(&CliMessages());
  const int status = command->run(args);
  SetMessages(nullptr);
  return status;
}

}  // namespace vokra::cli

int main(int argc, char** argv) {
  return vokra::cli::Main(std::vector<std::string>(argv + 1, argv + argc));
}
