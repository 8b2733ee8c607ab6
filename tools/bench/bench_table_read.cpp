// Sequential reading of a table against `cat FILE > /dev/null` of the same
// file: the table side reads every record through the 32,768-byte buffer
// and looks at each record's deletion flag and first column, as the list
// and phrase scans do. Also the record-order walk through the table handles.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "bench.h"
#include "storage/db_table.h"

int main(int argc, char** argv) {
  const long records = argc > 1 ? std::atol(argv[1]) : 400000;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vokra-bench-table-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "big.dbf").string();

  vokra::DbContext context;
  context.init();
  vokra::DbTable table;
  if (table.create(context, path, "ANGL C 40,CSKY C 40,TYPE C 10,N N 8") != 0) return 1;
  vokra::DbField angl(table, "ANGL"), csky(table, "CSKY"), type(table, "TYPE"), n(table, "N");
  for (long i = 0; i < records; ++i) {
    table.appendStart();
    table.blank();
    angl.assign("headword " + std::to_string(i * 7919 % records));
    csky.assign("translation " + std::to_string(i));
    type.assign("n");
    n.assign(std::to_string(i));
    table.append();
  }
  table.unlock();
  const double megabytes = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  std::printf("table: %ld records, %.1f MB\n", records, megabytes);

  long seen = 0;
  auto sequential = [&] {
    vokra::DbSequentialReader reader;
    reader.init(table);
    long live = 0, starts = 0;
    while (const char* record = reader.next()) {
      live += record[0] != '*';
      starts += record[1] == 'h';
    }
    seen = live + starts;
    vokra::bench::KeepAlive(seen);
  };
  const std::string command = "cat '" + path + "' > /dev/null";
  auto cat = [&] {
    if (std::system(command.c_str()) != 0) std::printf("cat failed\n");
  };
  vokra::bench::CompareBest("sequential read", sequential, "cat", cat);
  double best = 1e300;
  for (int i = 0; i < 5; ++i) best = std::min(best, vokra::bench::SecondsOf(sequential));
  std::printf("sequential read: %.0f MB/s\n", megabytes / best);

  table.optimize(true);
  auto walk = [&] {
    long count = 0;
    for (int rc = table.top(); rc == 0 && !table.eof(); rc = table.skip()) count += angl.str()[0] == 'h';
    vokra::bench::KeepAlive(count);
  };
  vokra::bench::CompareBest("record-order walk with column text", walk, "cat", cat, 3);
  table.close();
  std::filesystem::remove_all(dir);
  return 0;
}
