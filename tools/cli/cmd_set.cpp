// vokra-cli set: a dictionary set as the program sees it.
//   set open SET.DBF [--direction 0|1] [--language CODE] [--raw]
//        "entries N", "readonly 0|1", "direction D", then the row the set opens on
//   set info SET.DBF [--direction 0|1] [--language CODE]
//        "path", "records", "deleted", "entries", "readonly", "continuation",
//        "capitals", "type", "label", "language" lines
//   set read SET.DBF [--direction 0|1] [--raw] RECNO
//        RECNO <tab> HEADWORD <tab> TRANSLATION <tab> TYPE <tab> LABEL
//   set write SET.DBF [--direction 0|1] RECNO HEADWORD TRANSLATION [TYPE [LABEL]]
//        RECNO 0 adds a pair; prints the row written
//   set delete SET.DBF RECNO      set undelete SET.DBF RECNO
//   set datafile CODE             the data file of a language code (exit 1 when none)
#include <cstdio>
#include <string>
#include <vector>

#include "cli_messages.h"
#include "command.h"
#include "dictionary/set/continuation_table.h"
#include "platform/profile.h"
#include "platform/settings/data_file_search.h"
#include "platform/settings/profile_placement.h"
#include "set_session.h"

namespace vokra::cli {
namespace {

bool ParseRecord(const std::string& text, long* record) {
  const auto value = ParseNumber(text, 0, 999999999);
  if (value) *record = *value;
  return value.has_value();
}

// Opens the set named by the arguments; exit code in *failure when it did not.
bool Open(CDictEngine& engine, const std::vector<std::string>& args, size_t words,
          const char* usage, SetArguments* parsed, int* failure) {
  std::string error;
  if (!ParseSetArguments(args, parsed, &error)) return *failure = Fail(error), false;
  if (parsed->words.size() < words) return *failure = Fail(std::string("usage: ") + usage), false;
  *failure = OpenSetForCommand(engine, *parsed);
  return *failure == kExitOk;
}

// Message 88: the set is read-only or editing is locked (TRNLOCK=on).
constexpr int kMsgMayNotChange = 88;

// True when the open set may be changed; otherwise says why (the catalog's
// message) and sets *failure.
bool MayChange(const CDictEngine& engine, int* failure) {
  if (engine.MayBeChanged()) return true;
  CliMessages().ShowMessage(kMsgMayNotChange);
  *failure = kExitBadInput;
  return false;
}

// Prints the record as the set now holds it, read by a fresh open.
int PrintStoredRow(const SetArguments& arguments, long record) {
  CDictEngine engine;
  if (int rc = OpenSetForCommand(engine, arguments); rc != kExitOk) return rc;
  engine.GoRecord(record);
  if (engine.CurrentRecord() != record || !PrintCurrentRow(engine, arguments.raw))
    return Fail("record " + std::to_string(record) + " cannot be read back");
  return kExitOk;
}

int RunOpen(const std::vector<std::string>& args) {
  CDictEngine engine;
  SetArguments parsed;
  int failure = 0;
  if (!Open(engine, args, 0, "set open SET.DBF [--direction 0|1]", &parsed, &failure)) return failure;
  std::string count;
  engine.EntryCount(nullptr, &count);
  std::printf("entries\t%s\nreadonly\t%d\ndirection\t%d\n", count.c_str(), engine.IsReadOnly() ? 1 : 0,
              engine.Direction());
  PrintCurrentRow(engine, parsed.raw);
  return kExitOk;
}

int RunInfo(const std::vector<std::string>& args) {
  CDictEngine engine;
  SetArguments parsed;
  int failure = 0;
  if (!Open(engine, args, 0, "set info SET.DBF", &parsed, &failure)) return failure;
  std::string path, count;
  engine.EntryCount(&path, &count);
  std::printf("path\t%s\nrecords\t%ld\ndeleted\t%ld\nentries\t%s\n", path.c_str(),
              engine.RecordCount(), engine.DeletedCount(), count.c_str());
  std::printf("readonly\t%d\ncontinuation\t%d\ncapitals\t%d\ntype\t%d\nlabel\t%d\nlanguage\t%d\n",
              engine.IsReadOnly(), engine.HasContinuation(), engine.HasLoup(), engine.HasType(),
              engine.IsLabelEnabled(), engine.LanguageNumber());
  return kExitOk;
}

int RunRead(const std::vector<std::string>& args) {
  CDictEngine engine;
  SetArguments parsed;
  int failure = 0;
  if (!Open(engine, args, 1, "set read SET.DBF [--direction 0|1] [--raw] RECNO", &parsed, &failure))
    return failure;
  long record = 0;
  if (!ParseRecord(parsed.words[0], &record)) return Fail("bad record number " + parsed.words[0]);
  if (record < 1 || record > engine.RecordCount()) {
    std::fprintf(stderr, "vokra-cli: no record %ld\n", record);
    return kExitNotFound;
  }
  engine.GoRecord(record);
  return PrintCurrentRow(engine, parsed.raw) ? kExitOk : kExitNotFound;
}

int RunWrite(const std::vector<std::string>& args) {
  CDictEngine engine;
  SetArguments parsed;
  int failure = 0;
  const char* usage = "set write SET.DBF [--direction 0|1] RECNO HEADWORD TRANSLATION [TYPE [LABEL]]";
  if (!Open(engine, args, 3, usage, &parsed, &failure)) return failure;
  if (!MayChange(engine, &failure)) return failure;
  if (parsed.words.size() > 5) return Fail(std::string("usage: ") + usage);
  long record = 0;
  if (!ParseRecord(parsed.words[0], &record)) return Fail("bad record number " + parsed.words[0]);
  const bool headForeign = engine.Direction() == 0;
  std::string texts[4];
  for (size_t i = 1; i < parsed.words.size(); ++i) {
    const bool foreign = i == 1 ? headForeign : i == 2 ? !headForeign : false;
    if (!ParseSideText(engine, parsed.words[i], foreign, &texts[i - 1]))
      return Fail("bad escape in \"" + parsed.words[i] + "\"");
  }
  if (record == 0) {
    if (int rc = AppendRecord(engine.MainTable(), {}); rc != 0)
      return FailedWrite("cannot add a record to " + parsed.path, rc);
  } else {
    if (record > engine.RecordCount()) {
      std::fprintf(stderr, "vokra-cli: no record %ld\n", record);
      return kExitNotFound;
    }
    engine.GoRecord(record);
  }
  const int rc = engine.WritePair(texts[0], texts[1], texts[2], texts[3]);
  if (rc == kLockedByOther) return Busy(engine.CurrentRecord());
  if (rc == kPairTooLong) return Fail("the text is too long for the dictionary set");
  if (rc == kContinuationFull) return Fail("the continuation table is full");
  if (rc != 0) return FailedWrite("cannot write the pair", rc);
  const long written = engine.CurrentRecord();
  engine.CloseSet();
  return PrintStoredRow(parsed, written);
}

int RunDelete(const std::vector<std::string>& args, bool undelete) {
  CDictEngine engine;
  SetArguments parsed;
  int failure = 0;
  if (!Open(engine, args, 1, undelete ? "set undelete SET.DBF RECNO" : "set delete SET.DBF RECNO",
            &parsed, &failure))
    return failure;
  if (!MayChange(engine, &failure)) return failure;
  long record = 0;
  if (!ParseRecord(parsed.words[0], &record)) return Fail("bad record number " + parsed.words[0]);
  if (record < 2 || record > engine.RecordCount()) {
    std::fprintf(stderr, "vokra-cli: no pair at record %ld\n", record);
    return kExitNotFound;
  }
  if (undelete) {
    const int rc = engine.RecallPair(record);
    if (rc == kLockedByOther) return Busy(record);
    if (rc != 0) return FailedWrite("cannot undelete record " + std::to_string(record), rc);
    return kExitOk;
  }
  engine.GoRecord(record);
  if (engine.MainTable().deleted()) return kExitOk;
  const int rc = engine.DeletePair();
  if (rc == kLockedByOther) return Busy(record);
  if (rc != 0) return FailedWrite("cannot delete record " + std::to_string(record), rc);
  return kExitOk;
}

int RunDataFile(const std::vector<std::string>& args) {
  if (args.size() != 1) return Fail("usage: set datafile CODE");
  if (Profile().path().empty()) PlaceProfileFile();
  std::string path;
  if (!LocateDataFile(args[0], &path)) {
    std::printf("%s\n", FindDataFile(args[0]).c_str());
    return kExitNotFound;
  }
  std::printf("%s\n", path.c_str());
  return kExitOk;
}

int RunSet(const std::vector<std::string>& args) {
  if (args.empty()) return Fail("usage: set open|info|read|write|delete|undelete|datafile ...");
  const std::string what = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (what == "open") return RunOpen(rest);
  if (what == "info") return RunInfo(rest);
  if (what == "read") return RunRead(rest);
  if (what == "write") return RunWrite(rest);
  if (what == "delete") return RunDelete(rest, false);
  if (what == "undelete") return RunDelete(rest, true);
  if (what == "datafile") return RunDataFile(rest);
  return Fail("unknown set command " + what);
}

CommandRegistration reg("set",
                        "set open|info SET.DBF [--direction 0|1] [--language CODE] [--raw]\n"
                        "  set read SET.DBF [--direction 0|1] [--raw] RECNO\n"
                        "  set write SET.DBF [--direction 0|1] RECNO HEADWORD TRANSLATION [TYPE [LABEL]]"
                        "   (RECNO 0 adds a pair)\n"
                        "  set delete|undelete SET.DBF RECNO\n"
                        "  set datafile CODE",
                        RunSet);

}  // namespace
}  // namespace vokra::cli
