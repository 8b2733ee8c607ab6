// vokra-cli lookup SET.DBF [--direction 0|1] [--rows N] [--raw] [--base-word] WORD
// Looks the word up as the input line does and prints what the word list
// would show:
//   found <tab> 0|1
//   base <tab> FORM                   (--base-word, when the base form was used)
//   RECNO <tab> HEADWORD <tab> TRANSLATION <tab> TYPE <tab> LABEL   per row
//   pronunciation <tab> LINE          of the first row
#include <cstdio>
#include <string>
#include <vector>

#include "command.h"
#include "dictionary/forms/phonetic.h"
#include "dictionary/set/plain_lookup.h"
#include "dictionary/set/set_companions.h"
#include "set_session.h"
#include "text/text_helpers.h"

namespace vokra::cli {
namespace {

constexpr const char* kUsage = "lookup SET.DBF [--direction 0|1] [--rows N] [--raw] [--base-word] WORD";

int RunLookup(const std::vector<std::string>& args) {
  SetArguments parsed;
  std::string error;
  if (!ParseSetArguments(args, &parsed, &error)) return Fail(error);
  if (parsed.words.size() != 1 || TrimRight(TrimLeft(parsed.words[0])).empty())
    return Fail(std::string("usage: ") + kUsage);
  CDictEngine engine;
  if (const int status = OpenSetForCommand(engine, parsed); status != kExitOk) return status;
  std::string word;
  if (!ParseSideText(engine, parsed.words[0], engine.Direction() == 0, &word))
    return Fail("bad escape in \"" + parsed.words[0] + "\"");

  const PlainLookupResult result = PlainLookup(engine, word, parsed.baseWord);
  std::printf("found\t%d\n", result.found);
  if (!result.baseWord.empty())
    std::printf("base\t%s\n",
                ShowSideText(engine, result.baseWord, engine.Direction() == 0, parsed.raw).c_str());

  WordPair first;
  engine.ReadPair(&first);
  for (long row = 0; row < parsed.rows; ++row) {
    if (row > 0 && engine.Skip(1) == 0) break;
    if (!PrintCurrentRow(engine, parsed.raw)) break;
  }
  // As the status bar: the foreign word of the row cut before "[" and "(",
  // with the row's label as the gender; shown in IPA.
  const std::string& foreign = engine.Direction() == 0 ? first.headword : first.translation;
  std::string line;
  if (!engine.Companions().PronunciationLine(std::string(ForeignWordOf(foreign)),
                                             first.label, &line))
    line.clear();
  line = TrimRight(line);
  std::printf("pronunciation\t%s\n",
              parsed.raw ? ShowSideText(engine, line, true, true).c_str()
                         : PhoneticToIpa(line, CodePageOfSide(engine.LanguageNumber(), true)).c_str());
  return kExitOk;
}

CommandRegistration reg("lookup", kUsage, RunLookup);

}  // namespace
}  // namespace vokra::cli
