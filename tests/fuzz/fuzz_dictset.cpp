// A dictionary set whose records come from the input: the engine reads every
// pair, walks the set in both directions, looks words up and scans it. Record
// bytes are hostile: broken continuation pointers, order bytes and capital
// flags must give clear results, never a crash or a hang.
//
// Input: a first byte n (main-table records, 1..32), then n records of the
// main table's 60 data bytes each, then continuation records of 222 bytes
// (the first is the header), as far as the input goes.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "dictionary/set/dict_engine.h"
#include "dictionary/set/scan_patterns.h"
#include "dictionary/set/set_companions.h"
#include "storage/db_table.h"

namespace {

constexpr size_t kMainWidth = 60;  // ANGL 20, CSKY 20, RSTA 2, POZA 1, RSTC 2, POZC 1, LOUP 1, TYPE 3, CLEN 9, CIND 1
constexpr size_t kPartWidth = 222;

std::string Take(const uint8_t*& data, size_t& size, size_t n) {
  std::string bytes(reinterpret_cast<const char*>(data), std::min(n, size));
  bytes.resize(n, ' ');
  const size_t used = std::min(n, size);
  data += used, size -= used;
  return bytes;
}

void Exercise(vokra::CDictEngine& engine) {
  vokra::WordPair pair;
  for (long r = 1; r <= engine.RecordCount(); ++r) {
    engine.GoRecord(r);
    engine.ReadPair(&pair);
  }
  engine.GoTop();
  for (int i = 0; i < 80 && engine.Skip(1); ++i) engine.ReadPair(&pair);
  engine.GoBottom();
  for (int i = 0; i < 80 && engine.Skip(-1); ++i) engine.ReadPair(&pair);
  for (const char* word : {"a", "House", "chata", "Stra\xDF" "e", "zzzzzzzzzzzzzzzzzzzzzzzzzz"})
    engine.FindTyped(word);
  engine.ScanBegin();
  const vokra::ScanPatterns patterns = vokra::ListSearchPatterns("a", engine.Direction() == 0);
  for (bool first = true; engine.ScanForText(first, patterns, {}) == 1; first = false) {
  }
  engine.ScanEnd();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  if (size < 1) return 0;
  // The set's files live in memory where the system offers a memory file
  // system: each input writes and reads four files.
  static const fs::path scratch = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  const fs::path folder = scratch / ("vokra-fuzz-dictset-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const size_t records = 1 + data[0] % 32;
  ++data, --size;
  {
    vokra::DbContext context;
    context.init();
    vokra::DbTable table;
    if (table.create(context, (folder / "DECZ.DBF").string(),
                     "ANGL C 20,CSKY C 20,RSTA C 2,POZA C 1,RSTC C 2,POZC C 1,LOUP C 1,TYPE C 3,CLEN C 9,CIND C 1") != 0)
      return 0;
    for (size_t i = 0; i < records && size > 0; ++i) {
      const std::string bytes = Take(data, size, kMainWidth);
      vokra::AppendRecord(table, [&] {
        int offset = 0;
        for (int column = 1; column <= table.fieldCount(); ++column) {
          vokra::DbField field(table, column);
          field.assign(bytes.substr(offset, field.len()));
          offset += field.len();
        }
        return 0;
      });
    }
    vokra::DbIndex forward, reverse;
    forward.create(table, (folder / "DECZ.CDX").string(), "ANGL=ANGL");
    reverse.create(table, (folder / "CZDE.CDX").string(), "CSKY=CSKY");
    table.close();
    vokra::DbTable part;
    if (part.create(context, (folder / "DECZ2.DBF").string(), "PART C 222") == 0) {
      do {
        const std::string bytes = Take(data, size, kPartWidth);
        vokra::AppendRecord(part, [&] { return vokra::DbField(part, "PART").assign(bytes); });
      } while (size > 0);
      part.close();
    }
  }
  for (int direction : {0, 1}) {
    vokra::CDictEngine engine;
    // The word forms and grammar beside a set come from the program's own
    // files, never from the input: the set alone is opened.
    engine.ReplaceCompanions(std::make_unique<vokra::SetCompanions>());
    if (engine.OpenSet("DE", (folder / "DECZ.DBF").string(), direction, 0)) Exercise(engine);
  }
  fs::remove_all(folder);
  return 0;
}
