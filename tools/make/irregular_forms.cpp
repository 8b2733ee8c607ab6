#include "irregular_forms.h"

#include <sstream>

#include "source_text.h"

namespace vokra::make {

namespace {

std::string Trimmed(const std::string& text) {
  const size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t\r") + 1 - begin);
}

}  // namespace

std::vector<IrregularForm> ParseIrregularForms(const std::string& text, long* badLines) {
  std::vector<IrregularForm> forms;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (Trimmed(line).empty() || Trimmed(line)[0] == '#') continue;
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
      fields.push_back(Trimmed(line.substr(start, tab - start)));
    fields.push_back(Trimmed(line.substr(start)));
    const bool good = fields.size() == 3 && !fields[0].empty() && !fields[1].empty() &&
                      (fields[2] == "EN" || fields[2] == "DE" || fields[2] == "CZ");
    if (!good) {
      if (badLines) ++*badLines;
      continue;
    }
    forms.push_back({fields[0], fields[1], fields[2]});
  }
  return forms;
}

bool LoadIrregularForms(const std::string& path, std::vector<IrregularForm>* forms,
                        std::string* error, long* badLines) {
  std::string text;
  if (!ReadSourceText(path, &text, error)) return false;
  *forms = ParseIrregularForms(text, badLines);
  return true;
}

}  // namespace vokra::make
