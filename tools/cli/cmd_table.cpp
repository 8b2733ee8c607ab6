// vokra-cli table info|dump|create|apply: a table's structure and records,
// and writing tables from the command line.
//   table info  TABLE.DBF                  records, deleted, one "field" line per column
//   table dump  TABLE.DBF [--raw] [--from N] [--count N]
//                                          RECNO <tab> * or - <tab> each column as stored
//   table create TABLE.DBF --columns "NAME TYPE LEN[.DEC],..." < rows.csv
//   table apply TABLE.DBF [--index INDEX.CDX]... < edits.tsv
//                                          RECNO <tab> COLUMN <tab> VALUE per line; RECNO 0
//                                          appends (printing "appended <tab> RECNO"); COLUMN
//                                          "*" with 1/0 deletes/recalls
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "command.h"
#include "storage/db_table.h"
#include "storage/dbf/dbf_file.h"
#include "storage/dbf/dbf_value.h"
#include "table_text.h"
#include "text/codepage.h"

namespace vokra::cli {
namespace {

bool ParseCount(const std::string& text, long* value) {
  const auto parsed = ParseNumber(text, 0, 9999999999);
  if (parsed) *value = *parsed;
  return parsed.has_value();
}

int OpenForReading(const std::string& path, std::unique_ptr<DbfFile>* file) {
  const int rc = DbfFile::open(path, DbfOpenOptions{true, false}, file);
  if (rc == kErrOpen) return Fail("cannot open " + path);
  if (rc != 0) return Fail(path + ": not a readable DBF table (damaged or truncated)");
  return 0;
}

int RunInfo(const std::vector<std::string>& args) {
  if (args.size() != 1) return Fail("usage: table info TABLE.DBF");
  std::unique_ptr<DbfFile> file;
  if (int rc = OpenForReading(args[0], &file); rc != 0) return rc;
  long deleted = 0;
  DbfSequentialReader reader(*file);
  while (const char* record = reader.next()) deleted += record[0] == '*';
  if (reader.failed()) return Fail(args[0] + ": read error");
  std::printf("records\t%ld\ndeleted\t%ld\n", file->recordCount(), deleted);
  for (const FieldDescriptor& f : file->layout().fields)
    std::printf("field\t%s\t%c\t%d\t%d\n", f.name.c_str(), f.type, f.length, f.decimals);
  return kExitOk;
}

int RunDump(const std::vector<std::string>& args) {
  std::string path;
  bool raw = false;
  long from = 1, count = -1;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--raw") {
      raw = true;
    } else if ((args[i] == "--from" || args[i] == "--count") && i + 1 < args.size()) {
      if (!ParseCount(args[i + 1], args[i] == "--from" ? &from : &count))
        return Fail(args[i] + " needs a number");
      ++i;
    } else if (path.empty() && args[i].rfind("--", 0) != 0) {
      path = args[i];
    } else {
      return Fail("usage: table dump TABLE.DBF [--raw] [--from N] [--count N]");
    }
  }
  if (path.empty()) return Fail("usage: table dump TABLE.DBF [--raw] [--from N] [--count N]");
  std::unique_ptr<DbfFile> file;
  if (int rc = OpenForReading(path, &file); rc != 0) return rc;
  const CodePage page = CodePageOfDbfMark(file->codePageMark());
  DbfSequentialReader reader(*file);
  reader.seekRecord(from < 1 ? 1 : from);
  std::string line;
  for (long printed = 0; count < 0 || printed < count; ++printed) {
    const char* bytes = reader.next();
    if (!bytes) break;
    const std::string_view record(bytes, static_cast<std::size_t>(file->recordLength()));
    line = std::to_string(reader.recordNumber());
    line += record[0] == '*' ? "\t*" : "\t-";
    for (const FieldDescriptor& f : file->layout().fields) {
      line += '\t';
      line += ShowTableText(FieldText(f, record), page, raw);
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
  if (reader.failed()) return Fail(path + ": read error");
  return kExitOk;
}

// One CSV line into values: commas separate, double quotes quote (a
// doubled quote inside is one quote). False on an unterminated quote.
bool SplitCsv(const std::string& line, std::vector<std::string>* values) {
  values->assign(1, std::string());
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        values->back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        values->back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      values->emplace_back();
    } else {
      values->back() += c;
    }
  }
  return !quoted;
}

int RunCreate(const std::vector<std::string>& args) {
  if (args.size() != 3 || args[1] != "--columns")
    return Fail("usage: table create TABLE.DBF --columns \"NAME TYPE LEN[.DEC],...\" < rows.csv");
  // Every row is read and checked before the table exists.
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> values;
    if (!SplitCsv(line, &values)) return Fail("row " + std::to_string(rows.size() + 1) + ": unterminated quote");
    rows.push_back(std::move(values));
  }
  DbContext context;
  context.init();
  DbTable table;
  const int rc = table.create(context, args[0], args[2]);
  if (rc == kErrOpen) return Fail("cannot create " + args[0] + " (does it exist already?)");
  if (rc != 0) return Fail("bad column list: " + args[2]);
  const int columns = table.fieldCount();
  const CodePage page = CodePage::Cp1250;
  int status = kExitOk;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (static_cast<int>(rows[r].size()) > columns) {
      status = Fail("row " + std::to_string(r + 1) + ": more values than columns");
      break;
    }
    const int result = AppendRecord(table, [&] {
      for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
        DbField field(table, c + 1);
        if (field.assign(FromUtf8(rows[r][c], page)) != 0)
          std::fprintf(stderr, "vokra-cli: row %zu column %d: value cut or not a %c value\n", r + 1,
                       c + 1, field.type());
      }
      return 0;
    });
    if (result != 0) {
      status = FailedWrite("cannot append row " + std::to_string(r + 1), result);
      break;
    }
  }
  table.close();
  return status;
}

int RunApply(const std::vector<std::string>& args) {
  if (args.empty()) return Fail("usage: table apply TABLE.DBF [--index INDEX.CDX]... < edits.tsv");
  DbContext context;
  context.init();
  DbTable table;
  if (table.open(context, args[0]) != 0) return Fail("cannot open " + args[0] + " for writing");
  std::vector<DbIndex> indexes;
  for (std::size_t i = 1; i < args.size(); i += 2) {
    if (args[i] != "--index" || i + 1 >= args.size())
      return Fail("usage: table apply TABLE.DBF [--index INDEX.CDX]... < edits.tsv");
    indexes.emplace_back();
    if (indexes.back().open(table, args[i + 1]) != 0) return Fail("cannot open index " + args[i + 1]);
  }
  std::unique_ptr<DbfFile> header;
  const CodePage page = CodePageOfDbfMark(DbfFile::open(args[0], {true, false}, &header) == 0
                                              ? header->codePageMark()
                                              : 0);
  header.reset();
  int status = kExitOk;
  std::string line;
  for (long number = 1; std::getline(std::cin, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    const auto tab1 = line.find('\t');
    const auto tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
    long recno = 0;
    std::string value;
    if (tab2 == std::string::npos || !ParseCount(line.substr(0, tab1), &recno) ||
        !ParseTableText(line.substr(tab2 + 1), page, &value)) {
      table.close();
      return Fail(where + "expected RECNO <tab> COLUMN <tab> VALUE");
    }
    const std::string column = line.substr(tab1 + 1, tab2 - tab1 - 1);
    const bool flag = column == "*";
    if (flag && value != "0" && value != "1") {
      table.close();
      return Fail(where + "column * takes 1 (delete) or 0 (recall)");
    }
    DbField field(table, column);
    if (!flag && !field.valid()) {
      std::fprintf(stderr, "vokra-cli: %sno column %s\n", where.c_str(), column.c_str());
      status = kExitNotFound;
      continue;
    }
    auto edit = [&]() -> int {
      if (flag) return value == "1" ? table.deleteRecord() : table.recall();
      return field.assign(value);
    };
    int rc;
    if (recno == 0) {
      rc = AppendRecord(table, edit);
      if (rc == 0) std::printf("appended\t%ld\n", table.recNo());
    } else if (table.go(recno) != 0) {
      std::fprintf(stderr, "vokra-cli: %sno record %ld\n", where.c_str(), recno);
      status = kExitNotFound;
      continue;
    } else {
      rc = LockedWrite(table, edit);
    }
    if (rc == -1) {
      std::fprintf(stderr, "vokra-cli: %svalue cut to the column or not a number\n", where.c_str());
    } else if (rc == kLockedByOther) {
      std::fprintf(stderr, "vokra-cli: %srecord %ld is locked by another process; skipped\n",
                   where.c_str(), recno);
      status = kExitBusy;
    } else if (rc != 0) {
      table.close();
      return FailedWrite(where + "the edit failed", rc);
    }
  }
  if (const int rc = table.flush(); rc != 0) status = FailedWrite("cannot write " + args[0], rc);
  table.close();
  return status;
}

int RunTable(const std::vector<std::string>& args) {
  if (args.empty()) return Fail("usage: table info|dump|create|apply ...");
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (args[0] == "info") return RunInfo(rest);
  if (args[0] == "dump") return RunDump(rest);
  if (args[0] == "create") return RunCreate(rest);
  if (args[0] == "apply") return RunApply(rest);
  return Fail("unknown table command " + args[0]);
}

CommandRegistration reg("table",
                        "table info TABLE.DBF | table dump TABLE.DBF [--raw] [--from N] [--count N]\n"
                        "  table create TABLE.DBF --columns \"NAME TYPE LEN[.DEC],...\" < rows.csv\n"
                        "  table apply TABLE.DBF [--index INDEX.CDX]... < edits.tsv",
                        RunTable);

}  // namespace
}  // namespace vokra::cli
