// The spelling check of one entry-editor field against Hunspell itself: a
// 240-character field of 40 words, 5 of them misspelt, checked by the
// program's checker (word scanner, skipping rules, code-page conversion,
// the dictionary look-ups) and by calling Hunspell directly on the same 40
// words already split and in UTF-8 (its best ordinary set-up). Once
// without suggestions (both count the unknown words) and once with
// suggestions for each unknown word (both count the suggestions). Both in
// this process, timed by its CPU time; the checker's own cost is the ratio
// above 1.
#include <hunspell/hunspell.hxx>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench.h"
#include "editing/field_checker.h"
#include "editing/spell_dictionary.h"
#include "text/codepage.h"

namespace {

using vokra::CodePage;

struct Field {
  const char* name;
  const char* base;  // the system dictionary vokra-make copies (en_US, cs_CZ)
  std::string utf8;
};

// 40 words, 5 misspelt (marked *), padded to 240 characters with blanks.
std::string MakeField(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& w : words) text += (text.empty() ? "" : " ") + (w[0] == '*' ? w.substr(1) : w);
  if (text.size() < 240) text.append(240 - text.size(), ' ');
  return text;
}

const std::vector<std::string> kEnglish = {
    "the", "dog", "ran", "across", "the", "*feild", "and", "jumped", "over", "a", "small", "wooden",
    "fence", "while", "the", "*farmmer", "watched", "from", "his", "old", "house", "near", "the",
    "*rivr", "where", "children", "often", "played", "in", "summer", "and", "*swimed", "before",
    "going", "home", "to", "eat", "*dinnr", "with", "family"};
const std::vector<std::string> kCzech = {
    "pes", "běžel", "přes", "pole", "a", "*skočill", "přes", "malý", "dřevěný", "plot", "zatímco",
    "*sedlk", "se", "díval", "ze", "svého", "starého", "domu", "u", "*řekky", "kde", "si", "děti",
    "často", "hrály", "v", "létě", "a", "*koupalli", "se", "než", "šly", "domů", "na", "*večeřii",
    "s", "celou", "rodinou", "a", "psem"};

}  // namespace

int main() {
  std::vector<Field> fields = {{"English field", "en_US", MakeField(kEnglish)},
                               {"Czech field", "cs_CZ", MakeField(kCzech)}};
  constexpr int kRepeats = 200;
  for (const Field& field : fields) {
    const std::filesystem::path dic = std::string("/usr/share/hunspell/") + field.base + ".dic";
    const std::filesystem::path aff = std::string("/usr/share/hunspell/") + field.base + ".aff";
    if (!std::filesystem::exists(dic)) {
      std::printf("%s: skipped, %s is not installed\n", field.name, dic.c_str());
      continue;
    }
    vokra::SpellingFiles files;
    files.dic = dic;
    files.aff = aff;
    auto dictionary = vokra::SpellDictionary::Load(files, CodePage::Cp1250);
    Hunspell hunspell(aff.c_str(), dic.c_str());
    if (!dictionary) {
      vokra::bench::ReportFailure(field.name, "the dictionary does not load");
      continue;
    }
    vokra::SpellOptions options;
    options.ignoreUppercase = options.ignoreNumbers = false;  // the peer applies no rules either
    const std::string text = vokra::FromUtf8(field.utf8, CodePage::Cp1250);

    // The peer's words: split at blanks, in the dictionary's encoding.
    std::vector<std::string> words;
    for (size_t at = 0; at < field.utf8.size();) {
      const size_t end = std::min(field.utf8.find(' ', at), field.utf8.size());
      if (end > at) words.push_back(field.utf8.substr(at, end - at));
      at = end + 1;
    }

    for (bool suggest : {false, true}) {
      const vokra::bench::Side ours{"checker", [&]() -> std::optional<long> {
        long count = 0;
        for (int r = 0; r < (suggest ? 1 : kRepeats); ++r) {
          vokra::FieldChecker checker(*dictionary, options, text, 240);
          while (checker.FindNextMisspelled()) count += suggest ? long(checker.Suggestions().size()) : 1;
        }
        return count;
      }};
      const vokra::bench::Side peer{"Hunspell", [&]() -> std::optional<long> {
        long count = 0;
        for (int r = 0; r < (suggest ? 1 : kRepeats); ++r) {
          for (const std::string& word : words) {
            if (hunspell.spell(word)) continue;
            count += suggest ? long(std::min<size_t>(hunspell.suggest(word).size(), 10)) : 1;
          }
        }
        return count;
      }};
      const std::string label = std::string(field.name) + (suggest ? ", with suggestions" : ", 200 checks");
      vokra::bench::Compare(label, vokra::bench::Clock::kOwnCpu, ours, peer,
                            suggest ? "suggestions" : "unknown words", suggest ? 3 : 5);
    }
  }
  return vokra::bench::ExitStatus();
}
