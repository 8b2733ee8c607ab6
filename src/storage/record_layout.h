#pragma once
// The shape of one DBF record: where each column lives inside the record
// bytes. Shared by the table reader/writer and the index key evaluator.
// Byte 0 of a record is the deletion flag ('*' deleted, ' ' live); columns
// follow in declaration order.
#include <cstdint>
#include <string>
#include <vector>

namespace vokra {

struct FieldDescriptor {
  std::string name;      // upper case, at most 10 characters
  char type = 'C';       // C N F D L I B T Y M (and G P W V Q X as stored)
  int length = 0;        // bytes in the record
  int decimals = 0;
  int offset = 0;        // from the start of the record (the flag byte is 0)
  std::uint8_t flags = 0;  // Visual FoxPro field flags (system, nullable, binary)
};

struct RecordLayout {
  std::vector<FieldDescriptor> fields;
  int recordLength = 0;  // including the deletion flag byte

  // 1-based column number of a name (case-insensitive), 0 when missing.
  int find(const std::string& name) const;
  const FieldDescriptor& field(int number) const { return fields[number - 1]; }
};

}  // namespace vokra
