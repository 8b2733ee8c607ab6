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
#include "dictionary/set/set_companions.h"
#include "set_session.h"
#include "text/case_tables.h"
#include "text/text_helpers.h"

namespace vokra::cli {
namespace {

// The word-form text as a second lookup word: trimmed, cut before "*" and "/".
std::string BaseLookupWord(const std::string& form) {
  std::string base = TrimLeft(TrimRight(form));
  base = base.substr(0, base.find_first_of("*/"));
  return TrimRight(base);
}

// The current headword as the main window compares it: trailing blanks
// removed, cut before "(" and "/", trailing blanks removed again.
std::string ComparableHeadword(CDictEngine& engine) {
  std::string head;
  engine.ReadPair(&head, nullptr, nullptr, nullptr);
  head = TrimRight(head);
  return TrimRight(head.substr(0, head.find_first_of("(/")));
}

bool StartsWith(const std::string& text, const std::string& head) {
  return text.compare(0, head.size(), head) == 0;
}

// The main window's rule for trying the base form: always when nothing was
// found; after a hit only when the headword reached is neither the typed word
// nor a phrase starting with it (e.g. "psa" landing on "psací deska").
bool FallbackWanted(CDictEngine& engine, const std::string& input, int found) {
  if (!found) return true;
  const std::string typed = ToLowerCE(TrimRight(input));
  const std::string head = ComparableHeadword(engine);
  return head != typed && !StartsWith(head, typed + " ") && !StartsWith(typed + " ", head);
}

// Looks the base form of the input up; keeps the first record unless the
// base form's own entry is reached. Returns the found flag; *base is the base
// form when it was used, else empty.
int BaseFormLookup(CDictEngine& engine, const std::string& input, int found, std::string* base) {
  base->clear();
  std::string form;
  if (!engine.Companions().BaseForm(input, &form)) return found;
  form = TrimLeft(TrimRight(form));
  const bool starred = form.find('*') != std::string::npos;
  const std::string word = BaseLookupWord(form);
  if (word.empty()) return found;
  const long remembered = engine.CurrentRecord();
  if (engine.FindTyped(word)) {
    const std::string head = ComparableHeadword(engine);
    if (head == word || (!starred && StartsWith(word + " ", head))) {
      *base = word;
      return 1;
    }
  }
  engine.GoRecord(remembered);
  return found;
}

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

  int found = engine.FindTyped(word);
  std::string base;
  if (parsed.baseWord && FallbackWanted(engine, word, found)) found = BaseFormLookup(engine, word, found, &base);
  std::printf("found\t%d\n", found);
  if (!base.empty())
    std::printf("base\t%s\n", ShowSideText(engine, base, engine.Direction() == 0, parsed.raw).c_str());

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
  if (!engine.Companions().PronunciationLine(foreign.substr(0, foreign.find_first_of("[(")),
                                             first.label, &line))
    line.clear();
  line = TrimRight(line);
  std::printf("pronunciation\t%s\n",
              parsed.raw ? ShowSideText(engine, line, true, true).c_str()
                         : PhoneticToIpa(line, engine.LanguageNumber() == 4 ? CodePage::Cp1251 : CodePage::Cp1250).c_str());
  return kExitOk;
}

CommandRegistration reg("lookup", kUsage, RunLookup);

}  // namespace
}  // namespace vokra::cli
