#pragma once
// Reading the one input of a filter-style subcommand: the file named by the
// only argument, or standard input when there is none.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vokra::cli {

// False when the named file cannot be read.
inline bool ReadInput(const std::vector<std::string>& args, std::string& bytes) {
  if (args.empty()) {
    bytes.clear();
    char buffer[65536];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;) bytes.append(buffer, got);
    return !std::ferror(stdin);
  }
  std::ifstream in(args[0], std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace vokra::cli
