#pragma once
// Small helpers shared by the table tests: whole-file bytes, a fixture table
// opened read-only, and a scratch table with a given column list.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "storage/db_table.h"
#include "support/child_process.h"

namespace vokra::test {

inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The text of column `name` of the table's current record, trailing blanks removed.
inline std::string Column(const DbTable& table, const std::string& name) {
  DbField field(table, name);
  std::string text = field.str();
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace vokra::test
