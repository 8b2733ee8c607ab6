// vokra-cli lookup SET.DBF [--direction 0|1] [--rows N] [--raw] [--base-word | --both-directions] WORD
// Looks the word up as the input line does on Enter (the look-up session the
// window uses) and prints what the word list would show:
//   found <tab> 0|1
//   direction <tab> 0|1               (--both-directions, when the other direction knew the word)
//   base <tab> FORM                   (--base-word, when the base form was used)
//   RECNO <tab> HEADWORD <tab> TRANSLATION <tab> TYPE <tab> LABEL   per row
//   pronunciation <tab> LINE          of the first row, as the status bar shows it
#include <cstdio>
#include <string>
#include <vector>

#include "command.h"
#include "dictionary/forms/phonetic.h"
#include "session/list_rows.h"
#include "session/lookup_history.h"
#include "session/main_options.h"
#include "session/word_lookup.h"
#include "set_session.h"
#include "text/text_helpers.h"

namespace vokra::cli {
namespace {

constexpr const char* kUsage =
    "lookup SET.DBF [--direction 0|1] [--rows N] [--raw] [--base-word | --both-directions] WORD";

int RunLookup(const std::vector<std::string>& args) {
  SetArguments parsed;
  std::string error;
  if (!ParseSetArguments(args, &parsed, &error)) return Fail(error);
  if (parsed.words.size() != 1 || TrimRight(TrimLeft(parsed.words[0])).empty())
    return Fail(std::string("usage: ") + kUsage);
  if (parsed.baseWord && parsed.bothDirections) return Fail("--base-word and --both-directions exclude each other");
  CDictEngine engine;
  if (const int status = OpenSetForCommand(engine, parsed); status != kExitOk) return status;
  std::string word;
  if (!ParseSideText(engine, parsed.words[0], engine.Direction() == 0, &word))
    return Fail("bad escape in \"" + parsed.words[0] + "\"");

  // The window's options for this look-up, kept in memory only.
  MainOptions options;
  options.Set(MainOption::BaseWord, parsed.baseWord);
  options.Set(MainOption::BothDirections, parsed.bothDirections);
  LookupHistory history;
  const LookupResult result = WordLookup(engine, options, history).LookupInput(word, true);
  std::printf("found\t%d\n", result.found ? 1 : 0);
  if (result.directionChanged) std::printf("direction\t%d\n", engine.Direction());
  if (!result.baseForm.empty())
    std::printf("base\t%s\n", ShowSideText(engine, result.baseForm, engine.Direction() == 0, parsed.raw).c_str());

  const std::vector<WordListRow> shown = ReadWordListRows(engine, 1, TypeColours{}, StoredListRules());
  const std::string line = RowPronunciationLine(engine.Companions(), shown.front(), engine.Direction());
  for (long row = 0; row < parsed.rows; ++row) {
    if (row > 0 && engine.Skip(1) == 0) break;
    if (!PrintCurrentRow(engine, parsed.raw)) break;
  }
  std::printf("pronunciation\t%s\n",
              parsed.raw ? ShowSideText(engine, line, true, true).c_str()
                         : PhoneticToIpa(line, CodePageOfSide(engine.LanguageNumber(), true)).c_str());
  return kExitOk;
}

CommandRegistration reg("lookup", kUsage, RunLookup);

}  // namespace
}  // namespace vokra::cli
