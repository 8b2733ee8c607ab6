#include "dictionary/forms/word_form_companions.h"

#include "dictionary/forms/grm_file.h"
#include "platform/folders.h"
#include "platform/messages.h"
#include "text/case_tables.h"

namespace vokra {
namespace {
constexpr int kMsgWordListNames = 2101;
}

PronunciationFiles PronunciationFilesFor(int languageNumber, int direction,
                                         const std::filesystem::path& dataFolder) {
  const std::string name = MessageString(kMsgWordListNames + languageNumber);
  PronunciationFiles files;
  if (name.size() >= 2)
    files.pronunciationFile = ResolveFileNoCase(dataFolder / ("PRON" + name.substr(0, 2) + ".DAT"));
  const std::string grm = GrmFileName(name, direction);
  if (!grm.empty()) files.grammarTextFile = ResolveFileNoCase(dataFolder / grm);
  return files;
}

void WordFormCompanions::ClearWordFormCache() { pronunciation_.ClearCache(); }

void WordFormCompanions::SetOpenSet(int direction, const std::string& dataFolder) {
  direction_ = direction;
  // A set named without a folder lies in the current one.
  dataFolder_ = dataFolder.empty() ? std::filesystem::path(".") : std::filesystem::path(dataFolder);
  wordForms_.SetFolder(dataFolder_);
}

void WordFormCompanions::LoadWordForms(DbContext& context, int languageNumber) {
  wordForms_.LoadWordForms(context, languageNumber);
  const std::filesystem::path folder = dataFolder_.empty() ? ProgramFolder() : dataFolder_;
  pronunciation_.SetFiles(PronunciationFilesFor(languageNumber, direction_, folder));
}

void WordFormCompanions::UnloadWordForms() {
  wordForms_.UnloadWordForms();
  pronunciation_.ClearCache();
}

void WordFormCompanions::LoadGrammar(DbContext& context, const GrammarFiles& files) {
  pronunciation_.ClearCache();
  if (grammar_.OpenGrammar(context, files.tablePath, files.indexPath)) return;
  grammar_.LoadGrammarText(files.textPath);  // an unreadable file leaves the list empty
}

void WordFormCompanions::AbortGrammarLoad() { grammar_.RequestAbort(); }

std::string WordFormCompanions::DamagedFile() const {
  for (const std::string* damaged : {&grammar_.DamagedTable(), &wordForms_.DamagedFile()})
    if (!damaged->empty()) return *damaged;
  return pronunciation_.DamagedFile();
}

bool WordFormCompanions::BaseForm(const std::string& typed, std::string* form) {
  std::string gender;
  if (wordForms_.LookupWordForm(typed, kWordFormBase, form, &gender) == 1) return true;
  // "Ženami" typed at the start of a sentence: the table holds "ženami".
  const std::string lowered = ToLowerCE(typed);
  return lowered != typed && wordForms_.LookupWordForm(lowered, kWordFormBase, form, &gender) == 1;
}

bool WordFormCompanions::PronunciationLine(const std::string& phrase, const std::string& gender,
                                           std::string* line) {
  bool found = false;
  return pronunciation_.PronunciationLine(phrase, gender, line, &found) == 1;
}

}  // namespace vokra
