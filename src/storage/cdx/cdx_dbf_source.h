#pragma once
// A DBF table as the record source of its indexes. Records asked for in
// order (as building and checking do) come through one sequential buffer;
// others are read one by one. After writing records through the table, call
// restart() so that no buffered copy of them is used.
#include <memory>

#include "storage/cdx/cdx_index.h"
#include "storage/dbf/dbf_file.h"

namespace vokra {

class DbfRecordSource : public CdxRecordSource {
 public:
  explicit DbfRecordSource(const DbfFile& table) : table_(table) {}
  long count() override { return table_.recordCount(); }
  void restart() {
    sequence_.reset();
    last_ = -1;
  }
  bool read(long recno, std::string* record) override {
    if (recno == last_ + 1 && recno > 0) {
      if (!sequence_) {
        sequence_ = std::make_unique<DbfSequentialReader>(table_);
        sequence_->seekRecord(recno);
      }
      if (const char* bytes = sequence_->next()) {
        record->assign(bytes, table_.recordLength());
        last_ = recno;
        return true;
      }
    }
    restart();
    if (table_.readRecord(recno, record) != 0) return false;
    last_ = recno;
    return true;
  }

 private:
  const DbfFile& table_;
  std::unique_ptr<DbfSequentialReader> sequence_;
  long last_ = 0;
};

}  // namespace vokra
