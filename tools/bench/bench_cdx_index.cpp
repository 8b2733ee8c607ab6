// Compound index benchmarks against SQLite, measured in the same run:
//   seek    100,000 seeks of existing and missing keys on a 150,000-key
//           character tag vs a prepared "first key >= ?" on an indexed TEXT column
//   walk    a full tag walk (opening the file included) vs `cat FILE > /dev/null`
//   create  a 150,000-record table with two tags vs SQLite creating the table,
//           inserting in one transaction and creating two indexes
//   update  10,000 random key changes with the index kept up to date vs
//           SQLite updating the indexed column in one transaction
// SQLite runs with synchronous=OFF, as our engine does not sync either.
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

// Ours: the DBF table and its two-tag index, from nothing.
void CreateOurs(const Data& d, const fs::path& dbf, const fs::path& cdx) {
  fs::remove(cdx);
  std::unique_ptr<DbfFile> table = CreateTable(d, dbf);
  Check(table->flush(), "table flush");
  DbfRecordSource records(*table);
  std::unique_ptr<CdxIndex> index;
  Check(CdxIndex::create(cdx.string(), {{"ANGL", "ANGL", "", false, false}, {"CSKY", "CSKY", "", false, false}},
                         table->layout(), records, &index),
        "index create");
  Check(index->close(), "index close");
}

sqlite3* OpenSqlite(const fs::path& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) Check(1, "sqlite open");
  sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
  return db;
}

void CreateSqlite(const Data& d, const fs::path& path) {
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
}

}  // namespace

int main() {
  const fs::path dir = fs::temp_directory_path() / ("vokra-bench-cdx-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path dbf = dir / "words.dbf", cdx = dir / "words.cdx", sqlitePath = dir / "words.sqlite";
  const Data data = MakeData();

  // create (first once with the table and index parts timed apart)
  {
    double table = bench::SecondsOf([&] { CreateTable(data, dbf); });
    double total = bench::SecondsOf([&] { CreateOurs(data, dbf, cdx); });
    std::printf("create, ours: table part %.0f ms of %.0f ms\n", table * 1e3, total * 1e3);
  }
  bench::CompareBest(
      "create 150000 records, 2 tags", [&] { CreateOurs(data, dbf, cdx); }, "sqlite",
      [&] { CreateSqlite(data, sqlitePath); }, 3);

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
  long found = 0, foundPeer = 0;
  bench::CompareBest(
      "seek 100000 keys (150000-key tag)",
      [&] {
        CdxTag::Cursor c = tag.cursor();
        found = 0;
        for (const std::string& k : keys) found += c.seek(k) == kSeekFound;
      },
      "sqlite",
      [&] {
        foundPeer = 0;
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);  // one read lock for all seeks
        for (const std::string& k : keys) {
          sqlite3_bind_text(seek, 1, k.data(), static_cast<int>(k.size()), SQLITE_STATIC);
          if (sqlite3_step(seek) == SQLITE_ROW) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(seek, 1));
            foundPeer += std::string_view(text).substr(0, k.size()) == k;
          }
          sqlite3_reset(seek);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
      });
  std::printf("  found: ours %ld, sqlite %ld\n", found, foundPeer);
  sqlite3_finalize(seek);
  sqlite3_close(db);

  // walk
  const double megabytes = static_cast<double>(fs::file_size(cdx)) / 1e6;
  long walked = 0;
  const std::string cat = "cat '" + cdx.string() + "' > /dev/null";
  double ratio = bench::CompareBest(
      "walk a 150000-key tag",
      [&] {
        std::unique_ptr<CdxIndex> fresh;
        Check(CdxIndex::open(cdx.string(), &table->layout(), readOnly, &fresh), "index open");
        CdxTag::Cursor c = fresh->findTag("ANGL")->cursor();
        walked = 0;
        for (int r = c.first(); r == 0; r = c.next()) ++walked;
      },
      "cat", [&] { bench::KeepAlive(std::system(cat.c_str())); });
  std::printf("  %ld keys, file %.2f MB (ratio %.2f: ours / cat)\n", walked, megabytes, ratio);
  index.reset();
  table.reset();

  // update: ANGL of random records changes; the ANGL tag follows.
  std::mt19937 updates(9);
  bench::CompareBest(
      "update 10000 keys (150000 records, 2 tags)",
      [&] {
        std::unique_ptr<DbfFile> t;
        Check(DbfFile::open(dbf.string(), DbfOpenOptions{false, false}, &t), "table open");
        std::unique_ptr<CdxIndex> x;
        Check(CdxIndex::open(cdx.string(), &t->layout(), {}, &x), "index open");
        std::vector<CdxTag*> tags = {&x->tag(0), &x->tag(1)};
        std::string before, after, oldKey, newKey;
        for (int i = 0; i < kUpdates; ++i) {
          long recno = static_cast<long>(updates() % kRecords) + 1;
          Check(t->readRecord(recno, &before), "read");
          after = before;
          after.replace(1, 20, Padded(Word(updates, 20), 20));
          Check(t->writeRecord(recno, after), "write");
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
      },
      "sqlite",
      [&] {
        sqlite3* u = OpenSqlite(sqlitePath);
        sqlite3_stmt* update;
        sqlite3_prepare_v2(u, "UPDATE words SET angl = ? WHERE rowid = ?", -1, &update, nullptr);
        sqlite3_exec(u, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < kUpdates; ++i) {
          std::string w = Word(updates, 20);
          sqlite3_bind_text(update, 1, w.data(), static_cast<int>(w.size()), SQLITE_TRANSIENT);
          sqlite3_bind_int(update, 2, static_cast<int>(updates() % kRecords) + 1);
          sqlite3_step(update);
          sqlite3_reset(update);
        }
        sqlite3_exec(u, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_finalize(update);
        sqlite3_close(u);
      },
      5);

  std::unique_ptr<DbfFile> t;
  Check(DbfFile::open(dbf.string(), DbfOpenOptions{true, false}, &t), "table open");
  Check(CdxIndex::open(cdx.string(), &t->layout(), readOnly, &index), "index open");
  DbfRecordSource records(*t);
  std::string fault;
  std::printf("index check after the updates: %s\n", index->check(&records, nullptr, &fault) == 0 ? "ok" : fault.c_str());
  fs::remove_all(dir);
  return 0;
}
