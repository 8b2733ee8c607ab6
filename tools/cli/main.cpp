#include <cstdio>
#include <string>
#include <vector>

#include "command.h"

namespace vokra::cli {

namespace {
std::vector<Command>& Registry() {
  static std::vector<Command> commands;
  return commands;
}
}  // namespace

const std::vector<Command>& Commands() { return Registry(); }

CommandRegistration::CommandRegistration(std::string name, std::string usage, CommandFn run) {
  Registry().push_back({std::move(name), std::move(usage), std::move(run)});
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "vokra-cli: %s\n", message.c_str());
  return kExitBadInput;
}

}  // namespace vokra::cli

namespace {
void PrintUsage() {
  std::fprintf(stderr, "usage: vokra-cli COMMAND ...\n");
  for (const auto& command : vokra::cli::Commands())
    std::fprintf(stderr, "  %s\n", command.usage.c_str());
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    PrintUsage();
    return vokra::cli::kExitBadInput;
  }
  const std::string name = argv[1];
  for (const auto& command : vokra::cli::Commands()) {
    if (command.name == name) return command.run(std::vector<std::string>(argv + 2, argv + argc));
  }
  PrintUsage();
  return vokra::cli::kExitBadInput;
}
