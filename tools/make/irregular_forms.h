#pragma once
// The hand-made table of irregular word forms (data/make/irregular-forms.txt):
// forms that affix rules cannot derive, such as went -> go or psa -> pes.
//
// One form a line: FORM <tab> BASE <tab> LANGUAGE (EN, DE or CZ), UTF-8. Lines
// starting with "#" and empty lines are skipped.
#include <string>
#include <vector>

namespace vokra::make {

struct IrregularForm {
  std::string form;
  std::string base;
  std::string language;  // "EN", "DE" or "CZ"
};

// Parses the text of the file. Lines that do not have the three fields (or
// name another language) are counted in *badLines (when given) and skipped.
std::vector<IrregularForm> ParseIrregularForms(const std::string& text, long* badLines = nullptr);

// Reads and parses the file; false with a message when it cannot be read.
bool LoadIrregularForms(const std::string& path, std::vector<IrregularForm>* forms,
                        std::string* error, long* badLines = nullptr);

}  // namespace vokra::make
