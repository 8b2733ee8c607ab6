// vokra-cli search SET.DBF [--direction 0|1] [--raw] [--count] TEXT
// The list search: scans the whole set for headwords containing TEXT (a
// leading blank asks for word starts) and prints each matching pair as
// RECNO <tab> HEADWORD <tab> TRANSLATION <tab> TYPE <tab> LABEL, in table
// order, up to the generated-list limit ("NUMLIST"). --count prints only
// "count <tab> N", the number of all matching pairs, without the limit.
// Exit 1 when none match.
#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "command.h"
#include "dictionary/set/scan_patterns.h"
#include "dictionary/set/set_companions.h"
#include "platform/profile.h"
#include "platform/settings/settings_keys.h"
#include "set_session.h"

namespace vokra::cli {
namespace {

constexpr const char* kUsage = "search SET.DBF [--direction 0|1] [--raw] [--count] TEXT";

int RunSearch(std::vector<std::string> args) {
  const auto countFlag = std::find(args.begin(), args.end(), "--count");
  const bool countOnly = countFlag != args.end();
  if (countOnly) args.erase(countFlag);
  SetArguments parsed;
  std::string error;
  if (!ParseSetArguments(args, &parsed, &error)) return Fail(error);
  if (parsed.words.size() != 1) return Fail(std::string("usage: ") + kUsage);
  CDictEngine engine;
  // The search reads pairs only: no word forms, grammar or pronunciations.
  engine.ReplaceCompanions(std::make_unique<SetCompanions>());
  if (const int status = OpenSetForCommand(engine, parsed); status != kExitOk) return status;
  const bool foreign = engine.Direction() == 0;
  std::string text;
  if (!ParseSideText(engine, parsed.words[0], foreign, &text))
    return Fail("bad escape in \"" + parsed.words[0] + "\"");
  const ScanPatterns patterns = ListSearchPatterns(text, foreign);
  if (patterns.first.empty()) return Fail("nothing to search for");
  const long limit = countOnly ? std::numeric_limits<long>::max() : GeneratedListLimit(Profile());
  std::vector<long> matches;
  long count = 0;
  engine.ScanBegin();
  for (bool first = true; count < limit && engine.ScanForText(first, patterns, {}) == 1; first = false) {
    ++count;
    if (!countOnly) matches.push_back(engine.ScanRecordNumber());
  }
  engine.ScanEnd();
  if (countOnly) {
    std::printf("count\t%ld\n", count);
    return count == 0 ? kExitNotFound : kExitOk;
  }
  for (long record : matches) {
    engine.GoRecord(record);
    PrintCurrentRow(engine, parsed.raw);
  }
  return matches.empty() ? kExitNotFound : kExitOk;
}

CommandRegistration reg("search", kUsage, RunSearch);

}  // namespace
}  // namespace vokra::cli
