#pragma once
// Records kept in memory for index tests: a layout of character and numeric
// columns and rows of record bytes.
#include <string>
#include <vector>

#include "storage/cdx/cdx_index.h"

namespace vokra::test {

class MemoryRecords : public CdxRecordSource {
 public:
  // columns: {name, type, length}; decimals 0.
  explicit MemoryRecords(const std::vector<std::tuple<std::string, char, int>>& columns) {
    int offset = 1;
    for (const auto& [name, type, length] : columns) {
      FieldDescriptor f;
      f.name = name;
      f.type = type;
      f.length = length;
      f.offset = offset;
      offset += length;
      layout.fields.push_back(f);
    }
    layout.recordLength = offset;
  }
  long count() override { return static_cast<long>(rows.size()); }
  bool read(long recno, std::string* record) override {
    if (recno < 1 || recno > count()) return false;
    *record = rows[recno - 1];
    return true;
  }
  // Appends a live record with the given column texts (padded or cut).
  long append(const std::vector<std::string>& values) {
    rows.push_back(std::string(layout.recordLength, ' '));
    for (size_t i = 0; i < values.size(); ++i) set(count(), static_cast<int>(i) + 1, values[i]);
    return count();
  }
  void set(long recno, int column, const std::string& value) {
    const FieldDescriptor& f = layout.field(column);
    std::string text = value.substr(0, f.length);
    if (f.type == 'N')
      text.insert(0, f.length - text.size(), ' ');
    else
      text.resize(f.length, ' ');
    rows[recno - 1].replace(f.offset, f.length, text);
  }
  RecordLayout layout;
  std::vector<std::string> rows;
};

}  // namespace vokra::test
