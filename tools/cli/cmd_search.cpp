// vokra-cli search SET.DBF [--direction 0|1] [--raw] TEXT
// The list search: scans the whole set for headwords containing TEXT (a
// leading blank asks for word starts) and prints each matching pair as
// RECNO <tab> HEADWORD <tab> TRANSLATION <tab> TYPE <tab> LABEL, in table
// order, up to the generated-list limit ("NUMLIST"). Exit 1 when none match.
#include <cstdio>
#include <string>
#include <vector>

#include "command.h"
#include "dictionary/scan_patterns.h"
#include "platform/profile.h"
#include "platform/settings/settings_keys.h"
#include "set_session.h"

namespace vokra::cli {
namespace {

int RunSearch(const std::vector<std::string>& args) {
  SetArguments parsed;
  std::string error;
  if (!ParseSetArguments(args, &parsed, &error)) return Fail(error);
  if (parsed.words.size() != 1) return Fail("usage: search SET.DBF [--direction 0|1] [--raw] TEXT");
  CDictEngine engine;
  if (!OpenSetForCommand(engine, parsed)) return Fail("cannot open the dictionary set " + parsed.path);
  const bool foreign = engine.Direction() == 0;
  std::string text;
  if (!ParseSideText(engine, parsed.words[0], foreign, &text))
    return Fail("bad escape in \"" + parsed.words[0] + "\"");
  const ScanPatterns patterns = ListSearchPatterns(text, foreign);
  if (patterns.first.empty()) return Fail("nothing to search for");
  const int limit = GeneratedListLimit(Profile());
  std::vector<long> matches;
  engine.ScanBegin();
  for (bool first = true; static_cast<int>(matches.size()) < limit &&
                          engine.ScanForText(first, patterns, {}) == 1;
       first = false)
    matches.push_back(engine.ScanRecordNumber());
  engine.ScanEnd();
  for (long record : matches) {
    engine.GoRecord(record);
    PrintCurrentRow(engine, parsed.raw);
  }
  return matches.empty() ? kExitNotFound : kExitOk;
}

CommandRegistration reg("search", "search SET.DBF [--direction 0|1] [--raw] TEXT", RunSearch);

}  // namespace
}  // namespace vokra::cli
