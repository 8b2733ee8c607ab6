#pragma once
// A DBF table as the record source of its indexes.
#include "storage/cdx/cdx_index.h"
#include "storage/dbf/dbf_file.h"

namespace vokra {

class DbfRecordSource : public CdxRecordSource {
 public:
  explicit DbfRecordSource(const DbfFile& table) : table_(table) {}
  long count() override { return table_.recordCount(); }
  bool read(long recno, std::string* record) override { return table_.readRecord(recno, record) == 0; }

 private:
  const DbfFile& table_;
};

}  // namespace vokra
