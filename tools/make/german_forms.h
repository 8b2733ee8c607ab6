#pragma once
// German word forms that neither trans-de-en's tables nor hunspell-de-de's
// affix rules lead to their headword:
//   - hunspell-de-de lists umlaut plurals and comparisons as words of their
//     own (Häuser, Väter, älter); their bases are guessed by taking the
//     umlaut and the ending away, and a guess counts only where it is a
//     headword;
//   - prefixed verbs take the forms of the strong verb they end in
//     (verstehen: verstand, verstanden; aufstehen: aufgestanden).
#include <string>
#include <vector>

#include "irregular_forms.h"

namespace vokra::make {

// Bases a hunspell-de-de word may be a form of, most likely first (UTF-8):
// Häuser -> Haus, Kinder -> Kind, Bäume -> Baum, Väter -> Vater,
// älter -> alt, kürzeste -> kurz. flags: the word's affix flags; a noun that
// takes a genitive -s or -es (Schläger/NS) is a singular and gets none.
std::vector<std::string> GermanBaseGuesses(const std::string& word, const std::string& flags);

// The forms of the verbs (UTF-8 headwords) that end in a verb of `forms`
// after a prefix: inseparable prefixes keep the participle without its
// ge- (verstanden), separable ones put theirs in front of it
// (aufgestanden); the past of a separable verb is two words and not given.
std::vector<IrregularForm> PrefixedVerbForms(const std::vector<IrregularForm>& forms,
                                             const std::vector<std::string>& verbs);

}  // namespace vokra::make
