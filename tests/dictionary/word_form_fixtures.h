#pragma once
// Small tables and data files for the word-form, grammar and pronunciation
// tests, written with our own table layer.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dictionary/forms/text_pointer.h"
#include "storage/db_table.h"

namespace vokra::test {

// Writes a table with the given columns ("ORIG C 20,GRAM C 5") and rows
// (values in column order), and an index with one tag on `keyExpression`.
inline void MakeTable(const std::filesystem::path& table, const std::filesystem::path& index,
                      const std::string& columns, const std::vector<std::vector<std::string>>& rows,
                      const std::string& keyExpression = "ORIG") {
  DbContext context;
  DbTable t;
  ASSERT_EQ(t.create(context, table.string(), columns), 0) << table;
  for (const auto& row : rows) {
    ASSERT_EQ(AppendRecord(t, [&] {
                for (std::size_t c = 0; c < row.size(); ++c) {
                  DbField f(t, static_cast<int>(c + 1));
                  f.assign(row[c]);
                }
                return 0;
              }),
              0);
  }
  DbIndex i;
  ASSERT_EQ(i.create(t, index.string(), "KEY=" + keyExpression), 0) << index;
  i.close();
  t.close();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A data file addressed by pointers: texts appended after a leading byte,
// one trailing byte at the end (byte 0 and the last byte are never
// addressable). Add() returns the pointer column of the text.
class PointerFile {
 public:
  std::string Add(const std::string& text) {
    TextPointer p{static_cast<std::int64_t>(bytes_.size()), static_cast<int>(text.size())};
    bytes_ += text;
    std::string column;
    EncodePointer(p, &column);
    return column;
  }
  void Write(const std::filesystem::path& path) const { WriteFile(path, bytes_ + "\n"); }

 private:
  std::string bytes_ = "#";
};

}  // namespace vokra::test
