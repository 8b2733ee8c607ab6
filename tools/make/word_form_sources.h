#pragma once
// Feeds the word-form collector from its sources: the hand-made irregular
// forms first (so their bases come first in a form's text), then every form
// of each Hunspell dictionary, expanded by its affix rules.
#include <functional>
#include <string>
#include <vector>

#include "irregular_forms.h"
#include "word_form_collector.h"

namespace vokra::make {

// Bases a dictionary word (UTF-8) with its affix flags may be a form of.
using BaseGuesses = std::function<std::vector<std::string>(const std::string& word, const std::string& flags)>;

struct HunspellDictionary {
  std::string affPath;
  std::string dicPath;
  FormLanguage language;
  BaseGuesses guesses;  // may be empty
};

// The word count a .dic file states on its first line (0 when unreadable).
long DictionaryWordCount(const std::string& dicPath);

// progress(lines) is called now and then with the number of .dic lines done
// over all dictionaries. False with a message when a file cannot be read.
bool CollectWordForms(const std::vector<IrregularForm>& irregular,
                      const std::vector<HunspellDictionary>& dictionaries,
                      WordFormCollector* collector, const std::function<void(long lines)>& progress,
                      std::string* error);

}  // namespace vokra::make
