#include "set_writer.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <string_view>
#include <vector>

#include "dictionary/set/continuation_table.h"
#include "dictionary/set/dict_engine.h"
#include "storage/db_table.h"
#include "text/codepage.h"
#include "text/text_helpers.h"

namespace vokra::make {

namespace {

constexpr const char* kMainColumns =
    "ANGL C 20,CSKY C 20,RSTA C 2,POZA C 1,RSTC C 2,POZC C 1,LOUP C 1,TYPE C 1,CLEN C 40,CIND C 1";
constexpr size_t kPartWidth = 222;
const std::string kPartColumns = "PART C " + std::to_string(kPartWidth);

std::string WithoutExtension(const std::string& path) {
  return path.substr(0, path.rfind('.'));
}

// ENCZ.DBF -> CZEN.CDX: the four letters before the extension swapped in pairs.
std::string ReverseIndexPath(const std::string& setPath) {
  std::string base = WithoutExtension(setPath);
  std::string stem = base.substr(base.size() - 4);
  return base.substr(0, base.size() - 4) + stem.substr(2, 2) + stem.substr(0, 2) + ".CDX";
}

// Creates the two empty tables (control and header records only) and empty
// indexes, so that the engine can open the set.
std::string CreateEmptySet(const std::string& setPath) {
  DbContext context;
  context.init();
  DbTable main, part;
  if (main.create(context, setPath, kMainColumns) != 0) return "cannot create " + setPath;
  // Control record: blank.
  if (AppendRecord(main, {}) != 0) return "cannot write " + setPath;
  const std::string partPath = WithoutExtension(setPath) + "2.DBF";
  if (part.create(context, partPath, kPartColumns) != 0) return "cannot create " + partPath;
  // Header record: the deleted-pair counter 0, left-aligned.
  int rc = AppendRecord(part, [&] {
    DbField counter(part, "PART");
    return counter.assign("0") < 0 ? -1 : 0;
  });
  if (rc != 0) return "cannot write " + partPath;
  DbIndex forward, reverse;
  if (forward.create(main, WithoutExtension(setPath) + ".CDX", "ANGL=ANGL") != 0)
    return "cannot create the forward index";
  if (reverse.create(main, ReverseIndexPath(setPath), "CSKY=CSKY") != 0)
    return "cannot create the reverse index";
  forward.close();
  reverse.close();
  part.close();
  main.close();
  return {};
}

std::string BuildIndexes(const std::string& setPath) {
  DbContext context;
  context.init();
  DbTable main;
  if (main.open(context, setPath) != 0) return "cannot reopen " + setPath;
  for (const std::string& path : {WithoutExtension(setPath) + ".CDX", ReverseIndexPath(setPath)}) {
    std::filesystem::remove(path);
    DbIndex index;
    const char* tag = path == ReverseIndexPath(setPath) ? "CSKY=CSKY" : "ANGL=ANGL";
    if (index.create(main, path, tag) != 0) return "cannot build " + path;
    index.close();
  }
  main.close();
  return {};
}

// The records of each Czech headword group in homograph order: CIND chr(31 + k)
// for the k-th, strongest first, ties in record order.
class HomographOrder {
 public:
  // record: 0-based among the pair records, added in record order.
  void Add(const std::string& czechHead, size_t record, double strength) {
    groups_[czechHead].push_back({strength, record});
  }

  // The CIND text of every record added (blank for the others).
  std::vector<char> Orders(size_t records) {
    std::vector<char> orders(records, ' ');
    for (auto& [czech, members] : groups_) {
      std::stable_sort(members.begin(), members.end(),
                       [](const Member& a, const Member& b) { return a.strength > b.strength; });
      int k = 0;
      for (const Member& member : members) orders[member.record] = static_cast<char>(31 + std::min(++k, 142));
    }
    return orders;
  }

 private:
  struct Member {
    double strength;
    size_t record;
  };
  std::unordered_map<std::string, std::vector<Member>> groups_;
};

// The continuation table's records after its header, packed as the engine
// packs them: a chunk goes into the last record (reusing an equal chunk
// there) or starts a new one; the first chunk finds two blank records.
class ChunkPacker {
 public:
  explicit ChunkPacker(size_t width) : width_(width) {}

  // 0 and the chunk's record and offset (index of its length byte), or
  // kContinuationFull.
  int Place(const std::string& chunk, long* record, int* offset) {
    if (texts_.empty()) texts_.assign(2, std::string());
    const long last = LastRecord();
    if (last > ContinuationTable::kMaxRecord) return kContinuationFull;
    std::string& text = texts_.back();
    const size_t at = ChunkPlaceInText(text, chunk, width_);
    if (at == std::string::npos) {
      if (last >= ContinuationTable::kMaxRecord) return kContinuationFull;
      texts_.push_back(chunk);
      *record = LastRecord();
      *offset = 0;
      return 0;
    }
    if (at == text.size()) text += chunk;
    *record = last;
    *offset = static_cast<int>(at);
    return 0;
  }

  // Record 2 on.
  const std::vector<std::string>& texts() const { return texts_; }

 private:
  long LastRecord() const { return static_cast<long>(texts_.size()) + 1; }

  size_t width_;
  std::vector<std::string> texts_;
};

// One main-table record as the pair writer stores it; empty foreignHead and
// homeHead with refused set: a blank, deleted record.
struct MainRecord {
  CDictEngine::StoredPair pair;
  std::string foreignPointer, foreignPosition, homePointer, homePosition, type, label;
  bool refused = false;
};

// The pointer texts of a rest: placed by the packer, or nowhere.
int PlaceRest(ChunkPacker& packer, const std::string& rest, std::string* pointer, std::string* position) {
  long record = 0;
  int offset = 0;
  if (!rest.empty()) {
    if (int rc = packer.Place(ChunkText(rest), &record, &offset); rc != 0) return rc;
  }
  *pointer = EncodeNumber2(record);
  *position = std::string(1, rest.empty() ? ' ' : static_cast<char>(offset + 32));
  return 0;
}

// The pairs as records, through the engine's own split of a pair (its
// alphabet codes, capitals, column and chunk rules) over the new, empty set.
std::string SplitPairs(const std::string& setPath, const std::vector<WordPair>& pairs, ChunkPacker& packer,
                       std::vector<MainRecord>* records) {
  CDictEngine engine;
  const std::string code = std::filesystem::path(setPath).filename().string().substr(0, 2);
  if (!engine.OpenSet(code, setPath, 0, 0)) return "the new set does not open: " + setPath;
  const bool labels = engine.IsLabelEnabled();
  records->resize(pairs.size());
  for (size_t i = 0; i < pairs.size(); ++i) {
    const WordPair& pair = pairs[i];
    MainRecord& record = (*records)[i];
    CDictEngine::StoredPair& stored = record.pair;
    int rc = engine.SplitForStorage(FromUtf8(pair.english, CodePage::Cp1250), FromUtf8(pair.czech, CodePage::Cp1250),
                                    &stored);
    if (rc == 0) {
      rc = PlaceRest(packer, stored.foreignRest, &record.foreignPointer, &record.foreignPosition);
      if (rc == 0) rc = PlaceRest(packer, stored.homeRest, &record.homePointer, &record.homePosition);
    }
    if (rc != 0) {
      record = MainRecord();
      record.refused = true;
      continue;
    }
    record.type = FromUtf8(pair.type, CodePage::Cp1250);
    if (labels) record.label = FromUtf8(pair.label, CodePage::Cp1250);
  }
  engine.CloseSet();
  return {};
}

// Appends the records to the main table (after its control record) and the
// packed chunks to the continuation table (after its header, whose counter
// then counts the refused records), without a lock or a flush per record:
// nobody else has the new files open.
std::string AppendRecords(const std::string& setPath, const std::vector<MainRecord>& records,
                          const std::vector<char>& orders, const ChunkPacker& packer, long refused,
                          const std::function<void(long)>& progress) {
  DbContext context;
  context.init();
  DbTable main;
  if (main.open(context, setPath) != 0) return "cannot reopen " + setPath;
  DbField angl(main, "ANGL"), csky(main, "CSKY"), rsta(main, "RSTA"), poza(main, "POZA"), rstc(main, "RSTC"),
      pozc(main, "POZC"), loup(main, "LOUP"), type(main, "TYPE"), clen(main, "CLEN"), cind(main, "CIND");
  for (size_t i = 0; i < records.size(); ++i) {
    const MainRecord& record = records[i];
    int rc = main.appendStart();
    if (rc == 0) rc = main.blank();
    if (rc == 0 && !record.refused) {
      angl.assign(record.pair.foreignHead), csky.assign(record.pair.homeHead);
      rsta.assign(record.foreignPointer), poza.assign(record.foreignPosition);
      rstc.assign(record.homePointer), pozc.assign(record.homePosition);
      loup.assign(record.pair.capitals), type.assign(record.type);
      if (!record.label.empty()) clen.assign(record.label);
      cind.assign(std::string(1, orders[i]));
    }
    if (rc == 0) rc = main.append();
    if (rc == 0 && record.refused) rc = main.deleteRecord();
    if (rc != 0) return "cannot write " + setPath;
    if ((i + 1) % 1000 == 0 && progress) progress(static_cast<long>(i + 1));
  }
  if (main.flush() != 0) return "cannot write " + setPath;
  main.close();

  const std::string partPath = WithoutExtension(setPath) + "2.DBF";
  DbTable part;
  if (part.open(context, partPath) != 0) return "cannot reopen " + partPath;
  DbField text(part, "PART");
  for (const std::string& chunks : packer.texts()) {
    int rc = part.appendStart();
    if (rc == 0) rc = part.blank();
    if (rc == 0) text.assign(chunks);
    if (rc == 0) rc = part.append();
    if (rc != 0) return "cannot write " + partPath;
  }
  if (refused > 0) {
    if (part.go(1) != 0) return "cannot write " + partPath;
    const std::string old(text.view());
    text.assign(CounterText(refused, old, static_cast<size_t>(text.len()), ContinuationTable::kReservedFrom));
  }
  if (part.flush() != 0) return "cannot write " + partPath;
  part.close();
  return {};
}

}  // namespace

SetWriteResult WriteDictionarySet(const std::string& setPath, const std::vector<WordPair>& pairs,
                                  const std::vector<double>& strengths,
                                  const std::function<void(long)>& progress) {
  SetWriteResult result;
  const std::string base = WithoutExtension(setPath);
  for (const std::string& old : {setPath, base + "2.DBF", base + ".CDX", ReverseIndexPath(setPath), base + ".HWA",
                                 base + ".HWC"})
    std::filesystem::remove(old);
  if (result.error = CreateEmptySet(setPath); !result.error.empty()) return result;

  ChunkPacker packer(kPartWidth);
  std::vector<MainRecord> records;
  if (result.error = SplitPairs(setPath, pairs, packer, &records); !result.error.empty()) return result;
  HomographOrder homographs;
  for (size_t i = 0; i < records.size(); ++i) {
    if (records[i].refused) {
      ++result.refused;
      continue;
    }
    homographs.Add(TrimRight(records[i].pair.homeHead), i, strengths.empty() ? 0.0 : strengths[i]);
    ++result.pairs;
  }
  result.error = AppendRecords(setPath, records, homographs.Orders(records.size()), packer, result.refused, progress);
  if (result.error.empty()) result.error = BuildIndexes(setPath);
  return result;
}

}  // namespace vokra::make
