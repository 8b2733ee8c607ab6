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
