#pragma once
// The word-form table, the grammar word list and the pronunciation line of
// an open set, driven by the dictionary engine through SetCompanions.
#include <filesystem>
#include <string>

#include "dictionary/forms/cor_grm.h"
#include "dictionary/forms/pronunciation_line_builder.h"
#include "dictionary/set/set_companions.h"
#include "dictionary/forms/word_form_table.h"

namespace vokra {

class WordFormCompanions : public SetCompanions {
 public:
  WordFormCompanions() : pronunciation_(grammar_) {}

  void ClearWordFormCache() override;
  void LoadWordForms(DbContext& context, int languageNumber) override;
  void UnloadWordForms() override;
  void LoadGrammar(DbContext& context, const GrammarFiles& files) override;
  void AbortGrammarLoad() override;
  void SetOpenSet(int direction, const std::string& dataFolder) override;

  // Part 0 of the word-form text of `typed` (the base before "<"); when
  // the table lacks the form as typed, that of the form lower-cased.
  bool BaseForm(const std::string& typed, std::string* form) override;
  bool PronunciationLine(const std::string& phrase, const std::string& gender,
                         std::string* line) override;
  std::string DamagedFile() const override;


 private:
  WordFormTable wordForms_;
  CCorGrm grammar_;
  PronunciationLineBuilder pronunciation_;
  int direction_ = 0;
  std::filesystem::path dataFolder_;
};

// The pronunciation and grammar text files of language number n, in the
// language's data folder and for a direction: PRONxx.DAT and xxxx.GRM (the
// names come from message string 2101 + n).
PronunciationFiles PronunciationFilesFor(int languageNumber, int direction,
                                         const std::filesystem::path& dataFolder);

}  // namespace vokra
