#include "index_check.h"

#include <memory>

#include "storage/cdx/cdx_dbf_source.h"
#include "storage/cdx/cdx_index.h"
#include "storage/db_table.h"
#include "storage/dbf/dbf_file.h"

namespace vokra::make {

std::string IndexCheck::Summary() const {
  if (!ok) return fault;
  std::string text = "ok";
  for (size_t i = 0; i < keysPerTag.size(); ++i)
    text += (i ? ", " : " ") + std::to_string(keysPerTag[i]) + " keys";
  return text;
}

IndexCheck CheckIndex(const std::string& tablePath, const std::string& indexPath) {
  IndexCheck result;
  std::unique_ptr<DbfFile> table;
  if (DbfFile::open(tablePath, DbfOpenOptions{true, false}, &table) != 0) {
    result.fault = tablePath + ": cannot be read as a table";
    return result;
  }
  std::unique_ptr<CdxIndex> index;
  CdxOpenOptions options;
  options.readOnly = true;
  if (CdxIndex::open(indexPath, &table->layout(), options, &index) != 0) {
    result.fault = indexPath + ": cannot be read as a compound index";
    return result;
  }
  DbfRecordSource records(*table);
  if (index->check(&records, &result.keysPerTag, &result.fault) != 0) {
    result.fault = indexPath + ": " + result.fault;
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace vokra::make
