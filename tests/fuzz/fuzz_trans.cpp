// The maker's reading of the German-English word list (trans-de-en): any
// bytes as its text, parsed and paired with a few English-Czech pairs. Every
// headword and form is a non-empty text without line breaks, and every kept
// German-Czech pair has its evidence.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "pivot_pairs.h"
#include "trans_de_en.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vokra::make;
  const TransEntries entries = ParseTransText(std::string(reinterpret_cast<const char*>(data), size));
  auto bad = [](const std::string& text) {
    return text.empty() || text.find('\n') != std::string::npos;
  };
  for (const GermanSense& s : entries.senses) {
    if (bad(s.german) || s.english.empty()) __builtin_trap();
    for (const std::string& e : s.english)
      if (bad(e)) __builtin_trap();
  }
  for (const GermanForm& f : entries.forms)
    if (bad(f.form) || bad(f.base)) __builtin_trap();

  static const std::vector<WordPair> englishCzech = {
      {"house", "dům", "N", ""}, {"home", "dům", "N", ""}, {"home", "domov", "N", ""},
      {"go", "jít", "V", ""},    {"big", "velký", "A", ""}};
  const std::vector<double> strengths;
  PivotInput input;
  input.senses = &entries.senses;
  input.englishCzech = &englishCzech;
  input.strengths = &strengths;
  input.senseCount = [](const std::string&) { return 1; };
  for (const PivotPair& p : PivotGermanCzech(input, nullptr))
    if (p.pivots.empty() || (p.pivots.size() < 2 && !p.confirmed && !p.unambiguous && p.aspectOf.empty()))
      __builtin_trap();
  return 0;
}
