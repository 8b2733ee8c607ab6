#include "word_form_sources.h"

#include <fstream>

#include "affix_expander.h"

namespace vokra::make {

long DictionaryWordCount(const std::string& dicPath) {
  std::ifstream in(dicPath, std::ios::binary);
  std::string first;
  if (!in || !std::getline(in, first)) return 0;
  try {
    return std::stol(first);
  } catch (...) {
    return 0;
  }
}

bool CollectWordForms(const std::vector<IrregularForm>& irregular,
                      const std::vector<HunspellDictionary>& dictionaries,
                      WordFormCollector* collector, const std::function<void(long)>& progress,
                      std::string* error) {
  for (const IrregularForm& f : irregular)
    collector->Offer(f.language == "CZ" ? FormLanguage::kCzech : FormLanguage::kEnglish, f.form,
                     f.base);
  long lines = 0;
  for (const HunspellDictionary& dictionary : dictionaries) {
    AffixExpander expander;
    if (!expander.LoadAffixes(dictionary.affPath, error)) return false;
    std::ifstream in(dictionary.dicPath, std::ios::binary);
    if (!in) {
      *error = "cannot read " + dictionary.dicPath;
      return false;
    }
    std::string line;
    std::getline(in, line);  // the word count
    std::vector<std::string> guesses;
    const auto offer = [&](const std::string& form, const std::string& base) {
      collector->OfferSpellingForm(dictionary.language, form, base, guesses);
    };
    while (std::getline(in, line)) {
      if (dictionary.guesses) {
        const std::string entry = line.substr(0, line.find_first_of(" \t\r"));
        const size_t slash = entry.find('/', 1);
        guesses = dictionary.guesses(entry.substr(0, slash),
                                     slash == std::string::npos ? "" : entry.substr(slash + 1));
      }
      expander.ExpandLine(line, offer);
      if (++lines % 2000 == 0 && progress) progress(lines);
    }
  }
  return true;
}

}  // namespace vokra::make
