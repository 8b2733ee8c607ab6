#include "set_writer.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

#include "dictionary/set/dict_engine.h"
#include "storage/db_table.h"
#include "text/codepage.h"

namespace vokra::make {

namespace {

constexpr const char* kMainColumns =
    "ANGL C 20,CSKY C 20,RSTA C 2,POZA C 1,RSTC C 2,POZC C 1,LOUP C 1,TYPE C 1,CLEN C 40,CIND C 1";
constexpr const char* kPartColumns = "PART C 222";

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

std::string RebuildIndexes(const std::string& setPath) {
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
  void Add(std::string_view csky, long record, double strength) {
    groups_[std::string(csky)].push_back({strength, record});
  }

  // Writes CIND into every record; 0 or the table layer's error code.
  int Write(DbTable& main) {
    DbField order(main, "CIND");
    for (auto& [csky, members] : groups_) {
      std::stable_sort(members.begin(), members.end(),
                       [](const Member& a, const Member& b) { return a.strength > b.strength; });
      int k = 0;
      for (const Member& member : members) {
        if (int rc = main.go(member.record); rc != 0) return rc;
        order.assign(std::string(1, static_cast<char>(31 + std::min(++k, 142))));
      }
    }
    return main.flush();
  }

 private:
  struct Member {
    double strength;
    long record;
  };
  std::map<std::string, std::vector<Member>> groups_;
};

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

  CDictEngine engine;
  const std::string code = std::filesystem::path(setPath).filename().string().substr(0, 2);
  if (!engine.OpenSet(code, setPath, 0, 0)) {
    result.error = "the new set does not open: " + setPath;
    return result;
  }
  DbTable& main = engine.MainTable();
  DbField czechHead(main, "CSKY");
  HomographOrder homographs;
  long done = 0;
  for (size_t i = 0; i < pairs.size(); ++i) {
    const WordPair& pair = pairs[i];
    int rc = AppendRecord(main, {});
    if (rc == 0)
      rc = engine.WritePair(FromUtf8(pair.english, CodePage::Cp1250),
                            FromUtf8(pair.czech, CodePage::Cp1250),
                            FromUtf8(pair.type, CodePage::Cp1250),
                            FromUtf8(pair.label, CodePage::Cp1250));
    if (rc != 0) {
      // The engine refused (a text too long to store): drop the record again.
      main.deleteRecord();
      ++result.refused;
    } else {
      homographs.Add(czechHead.view(), main.recNo(), strengths.empty() ? 0.0 : strengths[i]);
      ++result.pairs;
    }
    if (++done % 1000 == 0 && progress) progress(done);
  }
  main.flush();
  if (homographs.Write(main) != 0) result.error = "cannot write the homograph order of " + setPath;
  // Refused records were marked deleted: count them as the set expects.
  if (result.refused > 0) engine.AdjustDeletedCount(result.refused);
  engine.CloseSet();
  if (result.error.empty()) result.error = RebuildIndexes(setPath);
  return result;
}

}  // namespace vokra::make
