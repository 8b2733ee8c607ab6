#include "german_forms.h"

#include <unordered_map>

namespace vokra::make {

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool StartsWith(const std::string& text, const std::string& start) {
  return text.size() > start.size() && text.compare(0, start.size(), start) == 0;
}

// The word with its last umlaut taken away (Bäume -> Baume, Äpfel ->
// Apfel); empty when it has none.
std::string WithoutLastUmlaut(const std::string& word) {
  static const std::pair<const char*, const char*> kUmlauts[] = {
      {"ä", "a"}, {"ö", "o"}, {"ü", "u"}, {"Ä", "A"}, {"Ö", "O"}, {"Ü", "U"}};
  size_t at = std::string::npos;
  const char* plain = nullptr;
  for (const auto& [umlaut, vowel] : kUmlauts) {
    const size_t found = word.rfind(umlaut);
    if (found != std::string::npos && (at == std::string::npos || found > at)) at = found, plain = vowel;
  }
  if (at == std::string::npos) return {};
  return word.substr(0, at) + plain + word.substr(at + 2);
}

bool Capitalised(const std::string& word) {
  return (!word.empty() && word[0] >= 'A' && word[0] <= 'Z') || StartsWith(word, "Ä") ||
         StartsWith(word, "Ö") || StartsWith(word, "Ü");
}

}  // namespace

std::vector<std::string> GermanBaseGuesses(const std::string& word, const std::string& flags) {
  std::vector<std::string> guesses;
  const bool umlaut = !WithoutLastUmlaut(word).empty();
  auto add = [&](const std::string& stem, bool takeUmlaut) {
    const std::string base = takeUmlaut ? WithoutLastUmlaut(stem) : stem;
    if (!base.empty()) guesses.push_back(base);
  };
  if (Capitalised(word)) {
    if (flags.find_first_of("ST") != std::string::npos) return guesses;
    for (const char* ending : {"er", "e"}) {
      if (!EndsWith(word, ending)) continue;
      const std::string stem = word.substr(0, word.size() - std::char_traits<char>::length(ending));
      if (umlaut) add(stem, true);  // Häuser, Bäume
      add(stem, false);             // Kinder, Hunde
    }
    if (umlaut) add(word, true);  // Väter, Äpfel
    return guesses;
  }
  if (!umlaut) return guesses;
  for (const char* ending : {"ere", "er", "este", "est", "ste", "st"})
    if (EndsWith(word, ending)) {
      add(word.substr(0, word.size() - std::char_traits<char>::length(ending)), true);
      break;
    }
  return guesses;
}

std::vector<IrregularForm> PrefixedVerbForms(const std::vector<IrregularForm>& forms,
                                             const std::vector<std::string>& verbs) {
  static const char* const kInseparable[] = {"be", "emp", "ent", "er", "ge", "miss", "ver", "zer"};
  static const char* const kSeparable[] = {
      "ab",    "an",      "auf",    "aus",    "bei",     "dar",    "durch",   "ein",  "fest",
      "fort",  "her",     "heraus", "herein", "herunter", "hin",   "hinaus",  "hinein", "los",
      "mit",   "nach",    "vor",    "voraus", "vorbei",  "weg",    "weiter",  "zu",   "zurück",
      "zusammen", "um",   "statt",  "teil",   "frei",    "kennen", "spazieren"};
  std::unordered_map<std::string, std::vector<const IrregularForm*>> byBase;
  for (const IrregularForm& f : forms)
    if (f.language == "DE") byBase[f.base].push_back(&f);
  std::vector<IrregularForm> out;
  for (const std::string& verb : verbs) {
    if (byBase.count(verb)) continue;  // listed itself
    auto derive = [&](const std::string& prefix, bool separable) {
      if (!StartsWith(verb, prefix)) return false;
      auto base = byBase.find(verb.substr(prefix.size()));
      if (base == byBase.end()) return false;
      for (const IrregularForm* f : base->second) {
        const bool participle = StartsWith(f->form, "ge") && !StartsWith(f->base, "ge");
        if (separable && participle) out.push_back({prefix + f->form, verb, "DE"});
        else if (!separable) out.push_back({prefix + (participle ? f->form.substr(2) : f->form), verb, "DE"});
      }
      return true;
    };
    bool done = false;
    for (const char* prefix : kInseparable) done = done || derive(prefix, false);
    for (const char* prefix : kSeparable) done = done || derive(prefix, true);
  }
  return out;
}

}  // namespace vokra::make
