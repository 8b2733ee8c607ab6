// vokra-cli index create|walk|seek|check|reindex: compound indexes of a table.
//   index create  TABLE.DBF INDEX.CDX TAG=EXPR [TAG=EXPR ...]
//                 EXPR may end in " FOR condition", " DESCENDING", " UNIQUE"
//   index walk    TABLE.DBF INDEX.CDX TAG [--raw]   KEY <tab> RECNO per key, in tag order
//   index seek    TABLE.DBF INDEX.CDX TAG KEY       RESULT <tab> RECNO (0 when RESULT is 3)
//   index check   TABLE.DBF INDEX.CDX               "ok N keys" per tag, or the first fault
//   index reindex TABLE.DBF [INDEX.CDX [TAG=EXPR ...]] rebuilds the index (its own
//                 tags when none are given, or a dictionary set's when its header is
//                 gone; both indexes of the set when only the main table is named)
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <strings.h>
#include <vector>

#include "command.h"
#include "dictionary/set/dict_engine.h"
#include "storage/cdx/cdx_dbf_source.h"
#include "storage/cdx/cdx_index.h"
#include "storage/cdx/cdx_key.h"
#include "storage/dbf/dbf_file.h"
#include "table_text.h"
#include "text/codepage.h"

namespace vokra::cli {
namespace {

int OpenTable(const std::string& path, std::unique_ptr<DbfFile>* table) {
  int rc = DbfFile::open(path, DbfOpenOptions{true, false}, table);
  if (rc == kErrOpen) return Fail("cannot open " + path);
  if (rc != 0) return Fail(path + ": not a readable DBF table (damaged or truncated)");
  return 0;
}

// Opens the index for reading; on failure prints why and returns the exit code.
int OpenIndex(const std::string& path, const DbfFile& table, std::unique_ptr<CdxIndex>* index) {
  CdxOpenOptions options;
  options.readOnly = true;
  int rc = CdxIndex::open(path, &table.layout(), options, index);
  if (rc == kErrOpen) return Fail("cannot open " + path);
  if (rc != 0) return Fail(path + ": not a readable index (damaged or truncated)");
  return 0;
}

bool EndsWithWord(std::string* text, const char* word) {
  size_t n = std::strlen(word);
  if (text->size() <= n || (*text)[text->size() - n - 1] != ' ' ||
      strcasecmp(text->c_str() + text->size() - n, word) != 0)
    return false;
  text->resize(text->size() - n - 1);
  while (!text->empty() && text->back() == ' ') text->pop_back();
  return true;
}

// "TAG=EXPR [FOR condition] [DESCENDING] [UNIQUE]"
bool ParseDefinition(const std::string& arg, CdxTagDefinition* d) {
  size_t eq = arg.find('=');
  if (eq == 0 || eq == std::string::npos || eq + 1 >= arg.size()) return false;
  d->name = arg.substr(0, eq);
  std::string rest = arg.substr(eq + 1);
  for (bool more = true; more;) {
    more = false;
    if (EndsWithWord(&rest, "DESCENDING")) d->descending = more = true;
    if (EndsWithWord(&rest, "UNIQUE")) d->unique = more = true;
  }
  for (size_t i = 0; i + 5 <= rest.size(); ++i) {
    if (strncasecmp(rest.c_str() + i, " FOR ", 5) == 0) {
      d->forExpression = rest.substr(i + 5);
      rest.resize(i);
      break;
    }
  }
  d->keyExpression = rest;
  return !rest.empty();
}

// The tags a dictionary set's index holds when the index is one of the set
// whose main table is at table (ENCZ.CDX or CZEN.CDX beside ENCZ.DBF).
bool SetIndexTags(const std::string& table, const std::string& index, std::vector<CdxTagDefinition>* tags) {
  CDictEngine set;
  const std::filesystem::path named = std::filesystem::absolute(index).lexically_normal();
  for (int direction = 0; direction < 2; ++direction) {
    const std::string path = direction == 0 ? set.ForwardIndexPath(table) : set.ReverseIndexPath(table);
    if (!path.empty() && strcasecmp(std::filesystem::absolute(path).lexically_normal().c_str(), named.c_str()) == 0)
      return ParseTagList(CDictEngine::IndexTags(direction), tags);
  }
  return false;
}

// Writes the index anew (the new file replaces the old one only once it is
// whole) and prints its tags' key counts.
int WriteIndex(const DbfFile& table, const std::string& path, const std::vector<CdxTagDefinition>& tags) {
  DbfRecordSource records(table);
  std::unique_ptr<CdxIndex> index;
  int rc = CdxIndex::create(path, tags, table.layout(), records, &index);
  if (rc == kErrDiskFull) return FailedWrite(path, rc);
  if (rc != 0) return Fail(path + ": " + (index ? index->faultText() : std::string("cannot be written")));
  for (int i = 0; i < index->tagCount(); ++i)
    std::printf("%s\t%ld keys\n", index->tag(i).name().c_str(), index->tag(i).countKeys());
  rc = index->close();
  return rc == 0 ? kExitOk : FailedWrite(path + ": cannot be written", rc);
}

int Build(const std::vector<std::string>& args, bool reindex) {
  if (args.size() < (reindex ? 1u : 3u))
    return Fail(reindex ? "usage: index reindex TABLE.DBF [INDEX.CDX [TAG=EXPR ...]]"
                        : "usage: index create TABLE.DBF INDEX.CDX TAG=EXPR [TAG=EXPR ...]");
  std::unique_ptr<DbfFile> table;
  if (int rc = OpenTable(args[0], &table); rc != 0) return rc;
  if (args.size() == 1) {  // both indexes of a dictionary set
    CDictEngine set;
    std::vector<std::string> paths = {set.ForwardIndexPath(args[0]), set.ReverseIndexPath(args[0])};
    for (int direction = 0; direction < 2; ++direction) {
      std::vector<CdxTagDefinition> tags;
      if (paths[direction].empty() || table->layout().find(direction == 0 ? "ANGL" : "CSKY") < 0 ||
          !ParseTagList(CDictEngine::IndexTags(direction), &tags))
        return Fail(args[0] + ": not the main table of a dictionary set; name the index and its tags");
      std::printf("%s\n", paths[direction].c_str());
      if (int rc = WriteIndex(*table, paths[direction], tags); rc != kExitOk) return rc;
    }
    return kExitOk;
  }
  std::vector<CdxTagDefinition> tags;
  for (size_t i = 2; i < args.size(); ++i) {
    CdxTagDefinition d;
    if (!ParseDefinition(args[i], &d)) return Fail("bad tag definition \"" + args[i] + "\" (want TAG=EXPR)");
    tags.push_back(d);
  }
  if (tags.empty()) {  // re-index with the tags the file names, or the set's own
    std::unique_ptr<CdxIndex> old;
    CdxOpenOptions options;
    options.readOnly = true;
    options.acceptInterrupted = true;
    if (CdxIndex::open(args[1], &table->layout(), options, &old) == 0 && old->tagCount() > 0)
      tags = old->definitions();
    else if (!SetIndexTags(args[0], args[1], &tags))
      return Fail(args[1] + ": its tags cannot be read; name them as TAG=EXPR");
  }
  return WriteIndex(*table, args[1], tags);
}

std::string ShowKey(const CdxTag& tag, const std::string& key, CodePage page, bool raw) {
  switch (tag.keyType()) {
    case 'N':
      return cdx::FormatNumber(cdx::NumericFromKey(key));
    case 'D':
      return cdx::TextFromDayNumber(static_cast<long>(cdx::NumericFromKey(key)));
    default: {
      size_t end = key.find_last_not_of(' ');
      return ShowTableText(std::string_view(key).substr(0, end == std::string::npos ? 0 : end + 1), page, raw);
    }
  }
}

int Walk(const std::vector<std::string>& args) {
  std::vector<std::string> plain;
  bool raw = false;
  for (const std::string& a : args) {
    if (a == "--raw")
      raw = true;
    else
      plain.push_back(a);
  }
  if (plain.size() != 3) return Fail("usage: index walk TABLE.DBF INDEX.CDX TAG [--raw]");
  std::unique_ptr<DbfFile> table;
  std::unique_ptr<CdxIndex> index;
  if (int rc = OpenTable(plain[0], &table); rc != 0) return rc;
  if (int rc = OpenIndex(plain[1], *table, &index); rc != 0) return rc;
  CdxTag* tag = index->findTag(plain[2]);
  if (!tag) {
    std::fprintf(stderr, "vokra-cli: no tag %s in %s\n", plain[2].c_str(), plain[1].c_str());
    return kExitNotFound;
  }
  const CodePage page = CodePageOfDbfMark(table->codePageMark());
  CdxTag::Cursor c = tag->cursor();
  int result;
  for (result = c.first(); result == 0; result = c.next())
    std::printf("%s\t%u\n", ShowKey(*tag, c.key(), page, raw).c_str(), c.recno());
  if (result != kSeekEof) return Fail(plain[1] + ": " + index->faultText());
  return kExitOk;
}

int Seek(const std::vector<std::string>& args) {
  if (args.size() != 4) return Fail("usage: index seek TABLE.DBF INDEX.CDX TAG KEY");
  std::unique_ptr<DbfFile> table;
  std::unique_ptr<CdxIndex> index;
  if (int rc = OpenTable(args[0], &table); rc != 0) return rc;
  if (int rc = OpenIndex(args[1], *table, &index); rc != 0) return rc;
  CdxTag* tag = index->findTag(args[2]);
  if (!tag) {
    std::fprintf(stderr, "vokra-cli: no tag %s in %s\n", args[2].c_str(), args[1].c_str());
    return kExitNotFound;
  }
  std::string key;
  if (!ParseTableText(args[3], CodePageOfDbfMark(table->codePageMark()), &key))
    return Fail("bad escape in key \"" + args[3] + "\"");
  CdxTag::Cursor c = tag->cursor();
  int result = c.seek(tag->seekKey(key));
  if (result < 0) return Fail(args[1] + ": " + index->faultText());
  std::printf("%d\t%u\n", result, result == kSeekEof ? 0u : c.recno());
  return result == kSeekFound ? kExitOk : kExitNotFound;
}

int Check(const std::vector<std::string>& args) {
  if (args.size() != 2) return Fail("usage: index check TABLE.DBF INDEX.CDX");
  std::unique_ptr<DbfFile> table;
  if (int rc = OpenTable(args[0], &table); rc != 0) return rc;
  std::unique_ptr<CdxIndex> index;
  CdxOpenOptions options;
  options.readOnly = true;
  int rc = CdxIndex::open(args[1], &table->layout(), options, &index);
  if (rc == kErrOpen) return Fail("cannot open " + args[1]);
  if (rc != 0) {
    std::printf("%s\n", "index damaged: the file cannot be read as a compound index");
    return kExitNotFound;
  }
  DbfRecordSource records(*table);
  std::vector<long> keys;
  std::string fault;
  if (index->check(&records, &keys, &fault) != 0) {
    std::printf("%s\n", fault.c_str());
    return kExitNotFound;
  }
  for (long n : keys) std::printf("ok %ld keys\n", n);
  return kExitOk;
}

int Run(const std::vector<std::string>& args) {
  if (args.empty()) return Fail("usage: index create|walk|seek|check|reindex ...");
  std::vector<std::string> rest(args.begin() + 1, args.end());
  const std::string& what = args[0];
  if (what == "create") return Build(rest, false);
  if (what == "reindex") return Build(rest, true);
  if (what == "walk") return Walk(rest);
  if (what == "seek") return Seek(rest);
  if (what == "check") return Check(rest);
  return Fail("unknown index command \"" + what + "\"");
}

CommandRegistration reg("index",
                        "index create|walk|seek|check|reindex TABLE.DBF INDEX.CDX ... (TAG=EXPR, TAG [--raw], TAG KEY)",
                        Run);

}  // namespace
}  // namespace vokra::cli
