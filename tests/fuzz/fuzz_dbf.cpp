// Fuzz entry point for the DBF reader: any bytes as a table file, opened
// read-only through the file reader and the table handles, every record and
// column read in record order and sequentially.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "storage/db_table.h"
#include "storage/dbf/dbf_file.h"
#include "storage/dbf/dbf_value.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int fd = ::memfd_create("fuzz-dbf", MFD_CLOEXEC);
  if (fd < 0) return 0;
  if (size > 0 && ::write(fd, data, size) != static_cast<ssize_t>(size)) {
    ::close(fd);
    return 0;
  }
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  std::unique_ptr<vokra::DbfFile> file;
  if (vokra::DbfFile::open(path, vokra::DbfOpenOptions{true, false}, &file) == 0) {
    std::string record;
    const long last = std::min<long>(file->recordCount(), 2000);
    for (long n = 1; n <= last; ++n) {
      if (file->readRecord(n, &record) != 0) break;
      for (const vokra::FieldDescriptor& f : file->layout().fields) {
        vokra::FieldText(f, record);
        vokra::FieldLong(f, record);
      }
    }
    vokra::DbfSequentialReader reader(*file, 100);
    for (long n = 0; n < 2000 && reader.next(); ++n) {
    }
    file.reset();
    vokra::DbContext context;
    context.init();
    context.readOnly = true;
    vokra::DbTable table;
    if (table.open(context, path) == 0) {
      for (int rc = table.top(), n = 0; rc == 0 && n < 2000; rc = table.skip(), ++n)
        for (int c = 1; c <= table.fieldCount(); ++c) {
          vokra::DbField field(table, c);
          field.str();
          field.asLong();
        }
      table.bottom();
      table.skip(-3);
      table.positionSet(0.5);
      table.close();
    }
  }
  ::close(fd);
  return 0;
}
