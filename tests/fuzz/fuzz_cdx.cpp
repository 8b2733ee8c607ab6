// Fuzz entry point for the compound index reader and writer: any bytes as a
// .CDX file of a table with a character and a numeric column. Opened
// read-only, every tag is walked both ways, sought, positioned and checked;
// then opened for writing, keys are inserted and removed (splits, merges and
// the free list over whatever the file holds), saved and read back.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "storage/cdx/cdx_index.h"

namespace {

vokra::RecordLayout Layout() {
  vokra::RecordLayout layout;
  vokra::FieldDescriptor angl{"ANGL", 'C', 20, 0, 1, 0};
  vokra::FieldDescriptor cislo{"CISLO", 'N', 10, 0, 21, 0};
  layout.fields = {angl, cislo};
  layout.recordLength = 31;
  return layout;
}

void Read(vokra::CdxIndex& index) {
  for (int t = 0; t < index.tagCount(); ++t) {
    vokra::CdxTag& tag = index.tag(t);
    vokra::CdxTag::Cursor c = tag.cursor();
    int steps = 0;
    for (int r = c.first(); r == 0 && steps < 100000; r = c.next()) ++steps;
    for (int r = c.last(); r == 0 && steps < 200000; r = c.prev()) ++steps;
    for (const char* key : {"", "a", "m", "zzzz", "\xff"}) {
      if (c.seek(tag.seekKey(key)) == 0) {
        c.next();
        c.position();
      }
    }
    c.goPosition(0.5);
    c.findExact(tag.seekKey("m"), 3);
    tag.levels();
  }
  std::vector<long> keys;
  std::string fault;
  index.check(nullptr, &keys, &fault);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int fd = ::memfd_create("fuzz-cdx", MFD_CLOEXEC);
  if (fd < 0) return 0;
  if (size > 0 && ::write(fd, data, size) != static_cast<ssize_t>(size)) {
    ::close(fd);
    return 0;
  }
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  const vokra::RecordLayout layout = Layout();
  std::unique_ptr<vokra::CdxIndex> index;
  vokra::CdxOpenOptions options;
  options.readOnly = true;
  if (vokra::CdxIndex::open(path, &layout, options, &index) == 0) Read(*index);
  index.reset();

  options.readOnly = false;
  options.acceptInterrupted = true;
  if (vokra::CdxIndex::open(path, &layout, options, &index) == 0) {
    for (int t = 0; t < index->tagCount(); ++t) {
      vokra::CdxTag& tag = index->tag(t);
      for (std::uint32_t r = 1; r <= 60; ++r) tag.insert(tag.seekKey(std::string(r % 7, 'k') + "x"), r);
      for (std::uint32_t r = 1; r <= 60; r += 2) tag.remove(tag.seekKey(std::string(r % 7, 'k') + "x"), r);
    }
    index->flush();
    Read(*index);
  }
  index.reset();
  ::close(fd);
  return 0;
}
