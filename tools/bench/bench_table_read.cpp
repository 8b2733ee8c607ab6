// Reading a table record by record against a plain read() loop over the
// same file in this process: the table side reads every record through the
// 32,768-byte buffer and looks at each record's deletion flag and first
// column, as the list and phrase scans do; the peer reads the file in
// blocks of the same size and looks at the same bytes. Also the record-order
// walk through the table handles against the same loop. Both count what
// they saw and must agree.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench.h"
#include "storage/db_table.h"

namespace {

struct Counts {
  long live = 0, starts = 0;  // records not deleted; records whose first column starts with 'h'
};

// The peer: the header's record count, header length and record length
// (bytes 4, 8 and 10, little-endian), then the records read in blocks of as
// many whole records as fit in 32,768 bytes.
std::optional<Counts> PlainReadLoop(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return std::nullopt;
  unsigned char head[12];
  if (pread(fd, head, sizeof head, 0) != static_cast<ssize_t>(sizeof head)) {
    close(fd);
    return std::nullopt;
  }
  const long records = long(head[4]) | long(head[5]) << 8 | long(head[6]) << 16 | long(head[7]) << 24;
  const long headerLength = long(head[8]) | long(head[9]) << 8;
  const long width = long(head[10]) | long(head[11]) << 8;
  Counts counts;
  if (width < 2 || lseek(fd, headerLength, SEEK_SET) != headerLength) {
    close(fd);
    return std::nullopt;
  }
  std::vector<char> buffer(static_cast<size_t>(std::max(1L, 32768 / width) * width));
  long seen = 0;
  for (ssize_t got; seen < records && (got = read(fd, buffer.data(), buffer.size())) >= width;) {
    for (const char* record = buffer.data(); record + width <= buffer.data() + got && seen < records;
         record += width, ++seen) {
      counts.live += record[0] != '*';
      counts.starts += record[1] == 'h';
    }
  }
  close(fd);
  return counts;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vokra::bench;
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

  const Side sequential{"", [&]() -> std::optional<long> {
                          vokra::DbSequentialReader reader;
                          if (reader.init(table) != 0) return std::nullopt;
                          long live = 0, starts = 0;
                          while (const char* record = reader.next()) {
                            live += record[0] != '*';
                            starts += record[1] == 'h';
                          }
                          return live + starts;
                        }};
  const Side plainRead{"plain read() loop", [&]() -> std::optional<long> {
                         const auto counts = PlainReadLoop(path);
                         if (!counts) return std::nullopt;
                         return counts->live + counts->starts;
                       }};
  if (auto best = Compare("sequential read", Clock::kOwnCpu, sequential, plainRead, "records and starts seen"))
    std::printf("sequential read: %.0f MB/s\n", megabytes / best->ours);

  table.optimize(true);
  const Side walk{"", [&]() -> std::optional<long> {
                    long count = 0;
                    for (int rc = table.top(); rc == 0 && !table.eof(); rc = table.skip()) count += angl.str()[0] == 'h';
                    return count;
                  }};
  const Side plainStarts{"plain read() loop", [&]() -> std::optional<long> {
                           const auto counts = PlainReadLoop(path);
                           if (!counts) return std::nullopt;
                           return counts->starts;
                         }};
  Compare("record-order walk with column text", Clock::kOwnCpu, walk, plainStarts, "headwords seen", 3);
  table.close();
  std::filesystem::remove_all(dir);
  return ExitStatus();
}
