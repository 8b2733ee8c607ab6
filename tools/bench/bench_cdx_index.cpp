// Compound index benchmarks against SQLite, measured in the same run, both
// sides in this process (CPU time), both counting what they did:
//   seek    100,000 seeks of existing and missing keys on a 150,000-key
//           character tag vs a prepared "first key >= ?" on an indexed TEXT
//           column (the index covers the query)
//   walk    a full tag walk (opening the file included) vs opening the
//           database and reading every key in order from the covering index
//   create  a 150,000-record table with two tags vs SQLite creating the table,
//           inserting in one transaction and creating two indexes
//   update  10,000 random key changes with the index kept up to date vs
//           SQLite updating the indexed column in one transaction
// SQLite runs with synchronous=OFF and its journal in memory, as our engine
// neither syncs nor journals, and reads through a memory map.
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench.h"
#include "storage/cdx/cdx_dbf_source.h"
#include "storage/cdx/cdx_index.h"
#include "storage/dbf/dbf_file.h"

namespace {

using namespace vokra;
namespace fs = std::filesystem;

constexpr int kRecords = 150000;
constexpr int kSeeks = 100000;
constexpr int kUpdates = 10000;

struct Data {
  std::vector<std::string> angl, csky;  // trimmed column texts
};

std::string Word(std::mt19937& random, int maxLength) {
  std::uniform_int_distribution<int> length(1, maxLength), letter('a', 'z'), high(0xC0, 0xFE), odds(0, 9);
  std::string w;
  for (int n = length(random); n > 0; --n) w += static_cast<char>(odds(random) == 0 ? high(random) : letter(random));
  return w;
}

Data MakeData() {
  std::mt19937 random(42);
  Data d;
  for (int i = 0; i < kRecords; ++i) {
    d.angl.push_back(Word(random, 20));
    d.csky.push_back(Word(random, 30));
  }
  return d;
}

std::string Padded(const std::string& text, int width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

// Column text into a record in place, cut or blank padded to the width.
void Put(std::string& record, int offset, int width, const std::string& text) {
  const std::size_t n = std::min(text.size(), std::size_t(width));
  record.replace(std::size_t(offset), n, text, 0, n);
  std::fill(record.begin() + offset + long(n), record.begin() + offset + width, ' ');
}

std::vector<FieldDescriptor> Columns() {
  std::vector<FieldDescriptor> c(2);
  c[0].name = "ANGL", c[0].type = 'C', c[0].length = 20;
  c[1].name = "CSKY", c[1].type = 'C', c[1].length = 30;
  return c;
}

void Check(int rc, const char* what) {
  if (rc != 0) {
    std::fprintf(stderr, "bench: %s failed (%d)\n", what, rc);
    std::exit(1);
  }
}

// The records appended under the append lock, as a bulk writer does.
std::unique_ptr<DbfFile> CreateTable(const Data& d, const fs::path& dbf) {
  fs::remove(dbf);
  std::unique_ptr<DbfFile> table;
  Check(DbfFile::create(dbf.string(), Columns(), 0xC8, &table), "table create");
  Check(table->lockAppend(1), "append lock");
  std::string record = table->blankRecord();
  long recno;
  for (int i = 0; i < kRecords; ++i) {
    Put(record, 1, 20, d.angl[i]);
    Put(record, 21, 30, d.csky[i]);
    Check(table->append(record, &recno), "append");
  }
  Check(table->unlockAppend(), "append unlock");
  return table;
}

// Ours: the DBF table and its two-tag index, from nothing; the records.
long CreateOurs(const Data& d, const fs::path& dbf, const fs::path& cdx) {
  fs::remove(cdx);
  std::unique_ptr<DbfFile> table = CreateTable(d, dbf);
  Check(table->flush(), "table flush");
  const long count = table->recordCount();
  DbfRecordSource records(*table);
  std::unique_ptr<CdxIndex> index;
  Check(CdxIndex::create(cdx.string(), {{"ANGL", "ANGL", "", false, false}, {"CSKY", "CSKY", "", false, false}},
                         table->layout(), records, &index),
        "index create");
  Check(index->close(), "index close");
  return count;
}

sqlite3* OpenSqlite(const fs::path& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) Check(1, "sqlite open");
  Check(sqlite3_exec(db, "PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY; PRAGMA mmap_size=268435456",
                     nullptr, nullptr, nullptr),
        "sqlite set-up");
  return db;
}

long SqliteCount(const fs::path& path) {
  sqlite3* db = OpenSqlite(path);
  sqlite3_stmt* count = nullptr;
  long rows = -1;
  if (sqlite3_prepare_v2(db, "SELECT count(*) FROM words", -1, &count, nullptr) == SQLITE_OK &&
      sqlite3_step(count) == SQLITE_ROW)
    rows = sqlite3_column_int64(count, 0);
  sqlite3_finalize(count);
  sqlite3_close(db);
  return rows;
}

long CreateSqlite(const Data& d, const fs::path& path) {
  fs::remove(path);
  sqlite3* db = OpenSqlite(path);
  sqlite3_exec(db, "CREATE TABLE words(angl TEXT, csky TEXT)", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert;
  sqlite3_prepare_v2(db, "INSERT INTO words(rowid, angl, csky) VALUES(?, ?, ?)", -1, &insert, nullptr);
  for (int i = 0; i < kRecords; ++i) {
    sqlite3_bind_int(insert, 1, i + 1);
    sqlite3_bind_text(insert, 2, d.angl[i].data(), static_cast<int>(d.angl[i].size()), SQLITE_STATIC);
    sqlite3_bind_text(insert, 3, d.csky[i].data(), static_cast<int>(d.csky[i].size()), SQLITE_STATIC);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "CREATE INDEX words_angl ON words(angl)", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "CREATE INDEX words_csky ON words(csky)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return SqliteCount(path);
}

}  // namespace

int main() {
  const fs::path dir = fs::temp_directory_path() / ("vokra-bench-cdx-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path dbf = dir / "words.dbf", cdx = dir / "words.cdx", sqlitePath = dir / "words.sqlite";
  const Data data = MakeData();

  // create (first once with the table and index parts timed apart)
  {
    double table = bench::CpuSecondsOf([&] { CreateTable(data, dbf); });
    double total = bench::CpuSecondsOf([&] { CreateOurs(data, dbf, cdx); });
    std::printf("create, ours: table part %.0f ms of %.0f ms [CPU time]\n", table * 1e3, total * 1e3);
  }
  bench::Compare("create 150000 records, 2 tags", bench::Clock::kOwnCpu,
                 {"", [&] { return std::optional<long>(CreateOurs(data, dbf, cdx)); }},
                 {"sqlite", [&] { return std::optional<long>(CreateSqlite(data, sqlitePath)); }}, "records", 3);

  // seek: half existing keys (whole or a prefix), half missing
  std::mt19937 random(7);
  std::vector<std::string> keys;
  for (int i = 0; i < kSeeks; ++i) {
    if (i % 2 == 0) {
      keys.push_back(data.angl[random() % kRecords]);
    } else {
      std::string w = Word(random, 12);
      w.insert(w.size() / 2, "~");  // never stored
      keys.push_back(w);
    }
  }
  std::unique_ptr<DbfFile> table;
  Check(DbfFile::open(dbf.string(), DbfOpenOptions{true, false}, &table), "table open");
  std::unique_ptr<CdxIndex> index;
  CdxOpenOptions readOnly;
  readOnly.readOnly = true;
  Check(CdxIndex::open(cdx.string(), &table->layout(), readOnly, &index), "index open");
  CdxTag& tag = *index->findTag("ANGL");
  sqlite3* db = OpenSqlite(sqlitePath);
  sqlite3_stmt* seek;
  sqlite3_prepare_v2(db, "SELECT rowid, angl FROM words WHERE angl >= ? ORDER BY angl LIMIT 1", -1, &seek,
                     nullptr);
  const bench::Side seekOurs{"", [&]() -> std::optional<long> {
                               CdxTag::Cursor c = tag.cursor();
                               long found = 0;
                               for (const std::string& k : keys) found += c.seek(k) == kSeekFound;
                               return found;
                             }};
  const bench::Side seekPeer{"sqlite", [&]() -> std::optional<long> {
                               long found = 0;
                               sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);  // one read lock for all seeks
                               for (const std::string& k : keys) {
                                 sqlite3_bind_text(seek, 1, k.data(), static_cast<int>(k.size()), SQLITE_STATIC);
                                 if (sqlite3_step(seek) == SQLITE_ROW) {
                                   const char* text = reinterpret_cast<const char*>(sqlite3_column_text(seek, 1));
                                   found += std::string_view(text).substr(0, k.size()) == k;
                                 }
                                 sqlite3_reset(seek);
                               }
                               sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
                               return found;
                             }};
  bench::Compare("seek 100000 keys (150000-key tag)", bench::Clock::kOwnCpu, seekOurs, seekPeer, "keys found");
  sqlite3_finalize(seek);
  sqlite3_close(db);

  // walk
  const double megabytes = static_cast<double>(fs::file_size(cdx)) / 1e6;
  const bench::Side walkOurs{"", [&]() -> std::optional<long> {
                               std::unique_ptr<CdxIndex> fresh;
                               if (CdxIndex::open(cdx.string(), &table->layout(), readOnly, &fresh) != 0) return std::nullopt;
                               CdxTag::Cursor c = fresh->findTag("ANGL")->cursor();
                               long walked = 0;
                               for (int r = c.first(); r == 0; r = c.next()) ++walked;
                               return walked;
                             }};
  const bench::Side walkPeer{"sqlite", [&]() -> std::optional<long> {
                               sqlite3* w = OpenSqlite(sqlitePath);
                               sqlite3_stmt* all = nullptr;
                               long walked = -1;
                               if (sqlite3_prepare_v2(w, "SELECT angl FROM words ORDER BY angl", -1, &all, nullptr) == SQLITE_OK)
                                 for (walked = 0; sqlite3_step(all) == SQLITE_ROW; ++walked) bench::KeepAlive(sqlite3_column_text(all, 0));
                               sqlite3_finalize(all);
                               sqlite3_close(w);
                               return walked < 0 ? std::nullopt : std::optional<long>(walked);
                             }};
  std::printf("index file: %.2f MB\n", megabytes);
  bench::Compare("walk a 150000-key tag", bench::Clock::kOwnCpu, walkOurs, walkPeer, "keys");
  index.reset();
  table.reset();

  // update: ANGL of random records changes; the ANGL tag follows.
  std::mt19937 updates(9);
  const bench::Side updateOurs{"", [&]() -> std::optional<long> {
        std::unique_ptr<DbfFile> t;
        Check(DbfFile::open(dbf.string(), DbfOpenOptions{false, false}, &t), "table open");
        std::unique_ptr<CdxIndex> x;
        Check(CdxIndex::open(cdx.string(), &t->layout(), {}, &x), "index open");
        std::vector<CdxTag*> tags = {&x->tag(0), &x->tag(1)};
        std::string before, after, oldKey, newKey;
        long written = 0;
        for (int i = 0; i < kUpdates; ++i) {
          long recno = static_cast<long>(updates() % kRecords) + 1;
          Check(t->readRecord(recno, &before), "read");
          after = before;
          after.replace(1, 20, Padded(Word(updates, 20), 20));
          Check(t->writeRecord(recno, after), "write");
          ++written;
          for (CdxTag* tg : tags) {
            tg->keyFor(before, &oldKey);
            tg->keyFor(after, &newKey);
            if (oldKey == newKey) continue;
            Check(tg->remove(oldKey, static_cast<std::uint32_t>(recno)), "remove");
            Check(tg->insert(newKey, static_cast<std::uint32_t>(recno)), "insert");
          }
        }
        Check(x->close(), "index close");
        Check(t->flush(), "table flush");
        return written;
      }};
  const bench::Side updatePeer{"sqlite", [&]() -> std::optional<long> {
        sqlite3* u = OpenSqlite(sqlitePath);
        sqlite3_stmt* update;
        sqlite3_prepare_v2(u, "UPDATE words SET angl = ? WHERE rowid = ?", -1, &update, nullptr);
        sqlite3_exec(u, "BEGIN", nullptr, nullptr, nullptr);
        long written = 0;
        for (int i = 0; i < kUpdates; ++i) {
          std::string w = Word(updates, 20);
          sqlite3_bind_text(update, 1, w.data(), static_cast<int>(w.size()), SQLITE_TRANSIENT);
          sqlite3_bind_int(update, 2, static_cast<int>(updates() % kRecords) + 1);
          if (sqlite3_step(update) == SQLITE_DONE) written += sqlite3_changes(u);
          sqlite3_reset(update);
        }
        sqlite3_exec(u, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_finalize(update);
        sqlite3_close(u);
        return written;
      }};
  bench::Compare("update 10000 keys (150000 records, 2 tags)", bench::Clock::kOwnCpu, updateOurs, updatePeer,
                 "records changed");

  std::unique_ptr<DbfFile> t;
  Check(DbfFile::open(dbf.string(), DbfOpenOptions{true, false}, &t), "table open");
  Check(CdxIndex::open(cdx.string(), &t->layout(), readOnly, &index), "index open");
  DbfRecordSource records(*t);
  std::string fault;
  std::printf("index check after the updates: %s\n", index->check(&records, nullptr, &fault) == 0 ? "ok" : fault.c_str());
  fs::remove_all(dir);
  return bench::ExitStatus();
}
