// vokra-cli trainer: the vocabulary trainer export without a window.
//
//   trainer add SET.DBF --folder DIR [--direction 0|1] [--without-pronunciation] WORD
//       looks WORD up as the input line does and adds the pair of the row
//       reached (with its pronunciation line) to the current lesson in DIR,
//       as the add-to-trainer command does with the dialog confirmed;
//       prints "lesson <tab> PATH <tab> ROW". Exit 1 when DIR holds neither
//       a lesson nor the pattern file, 2 when the lesson could not be written.
//   trainer export csv|anki SET.DBF --out FILE [--direction 0|1] [--rows N] WORD
//       writes the word-list rows from WORD on (one unless --rows) as CSV or
//       as Anki notes; prints "pairs <tab> N".
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "command.h"
#include "dictionary/set/list_word_pronunciation.h"
#include "dictionary/set/set_companions.h"
#include "set_session.h"
#include "text/text_helpers.h"
#include "trainer/add_to_trainer.h"
#include "trainer/pair_export.h"

namespace vokra::cli {
namespace {

constexpr const char* kUsage =
    "trainer add SET.DBF --folder DIR [--direction 0|1] [--without-pronunciation] WORD\n"
    "  trainer export csv|anki SET.DBF --out FILE [--direction 0|1] [--rows N] WORD";

// Removes "NAME VALUE" from the arguments; false when NAME is missing or has no value.
bool TakeOption(std::vector<std::string>& args, const std::string& name, std::string* value) {
  const auto at = std::find(args.begin(), args.end(), name);
  if (at == args.end() || at + 1 == args.end()) return false;
  *value = *(at + 1);
  args.erase(at, at + 2);
  return true;
}

bool TakeFlag(std::vector<std::string>& args, const std::string& name) {
  const auto at = std::find(args.begin(), args.end(), name);
  if (at == args.end()) return false;
  args.erase(at);
  return true;
}

// The current row as the word list shows it, with its pronunciation line.
struct CurrentRow {
  std::string foreign, czech, type, label, pronunciation;
};

CurrentRow ReadCurrentRow(CDictEngine& engine) {
  WordPair pair;
  engine.ReadPair(&pair);
  const bool foreignHeadwords = engine.Direction() == 0;
  CurrentRow row{TrimRight(foreignHeadwords ? pair.headword : pair.translation),
                 TrimRight(foreignHeadwords ? pair.translation : pair.headword), TrimRight(pair.type),
                 TrimRight(pair.label), {}};
  row.pronunciation = TrimLeft(ListWordPronunciation(engine.Companions(), row.foreign, pair.label));
  return row;
}

// Opens the set and looks the one word up; kExitOk or the failure's exit code.
int LookUp(const std::vector<std::string>& args, CDictEngine& engine, SetArguments* parsed) {
  std::string error, word;
  if (!ParseSetArguments(args, parsed, &error)) return Fail(error);
  if (parsed->words.size() != 1 || TrimRight(TrimLeft(parsed->words[0])).empty())
    return Fail(std::string("usage: ") + kUsage);
  if (const int status = OpenSetForCommand(engine, *parsed); status != kExitOk) return status;
  if (!ParseSideText(engine, parsed->words[0], engine.Direction() == 0, &word))
    return Fail("bad escape in \"" + parsed->words[0] + "\"");
  engine.FindTyped(word);
  return kExitOk;
}

// The dialogs answered from the command line: the folder given, the
// pronunciation kept unless told otherwise, no confirmation; a folder
// without lessons is not asked for again.
class CommandLineDialogs : public TrainerDialogs {
 public:
  CommandLineDialogs(std::string folder, bool keepPronunciation)
      : folder_(std::move(folder)), keep_(keepPronunciation) {}
  bool AskToAdd(TrainerChoice& choice) override {
    choice.folder = folder_;
    choice.keepPronunciation = keep_;
    choice.confirmEachPair = false;
    return true;
  }
  bool AskForFolder(std::string&) override { return false; }

 private:
  std::string folder_;
  bool keep_;
};

int RunAdd(std::vector<std::string> args) {
  std::string folder;
  if (!TakeOption(args, "--folder", &folder)) return Fail("trainer add needs --folder DIR");
  const bool keep = !TakeFlag(args, "--without-pronunciation");
  CDictEngine engine;
  SetArguments parsed;
  if (const int status = LookUp(args, engine, &parsed); status != kExitOk) return status;
  const CurrentRow row = ReadCurrentRow(engine);
  TrainerRequest request{engine.LanguageNumber(), {row.foreign, row.czech, row.label, row.pronunciation},
                         engine.Path()};
  CommandLineDialogs dialogs(folder, keep);
  const TrainerResult result = AddToTrainer(request, dialogs, engine.Context());
  switch (result.outcome) {
    case TrainerOutcome::kStored:
      std::printf("lesson\t%s\t%ld\n", result.lesson.c_str(), result.row);
      return kExitOk;
    case TrainerOutcome::kNoLessons: return Fail("the trainer has no lessons for this language");
    case TrainerOutcome::kNothingToAdd: return Fail("the row holds no words");
    case TrainerOutcome::kCancelled:
      std::fprintf(stderr, "vokra-cli: %s holds neither a lesson nor the pattern file\n", folder.c_str());
      return kExitNotFound;
    case TrainerOutcome::kFailed: break;  // the message said why
  }
  return kExitBadInput;
}

int RunExport(std::vector<std::string> args) {
  const std::string format = args.empty() ? "" : args[0];
  if (format != "csv" && format != "anki") return Fail(std::string("usage: ") + kUsage);
  args.erase(args.begin());
  std::string out;
  if (!TakeOption(args, "--out", &out)) return Fail("trainer export needs --out FILE");
  const bool rowsGiven = std::find(args.begin(), args.end(), "--rows") != args.end();
  CDictEngine engine;
  SetArguments parsed;
  if (const int status = LookUp(args, engine, &parsed); status != kExitOk) return status;
  std::vector<ExportPair> pairs;
  const long rows = rowsGiven ? parsed.rows : 1;
  for (long n = 0; n < rows; ++n) {
    if (n > 0 && engine.Skip(1) == 0) break;
    const CurrentRow row = ReadCurrentRow(engine);
    pairs.push_back({row.foreign, row.czech, row.pronunciation, row.type});
  }
  const CodePage foreignCodePage = CodePageOfSide(engine.LanguageNumber(), true);
  if (!WritePairs(out, pairs, format == "csv" ? ExportFormat::kCsv : ExportFormat::kAnki, foreignCodePage))
    return Fail("cannot write " + out);
  std::printf("pairs\t%zu\n", pairs.size());
  return kExitOk;
}

int RunTrainer(const std::vector<std::string>& args) {
  if (!args.empty() && args[0] == "add") return RunAdd({args.begin() + 1, args.end()});
  if (!args.empty() && args[0] == "export") return RunExport({args.begin() + 1, args.end()});
  return Fail(std::string("usage: ") + kUsage);
}

CommandRegistration reg("trainer", kUsage, RunTrainer);

}  // namespace
}  // namespace vokra::cli
