#include "companion_steps.h"

#include <cstdio>
#include <unordered_set>

#include "english_heteronyms.h"
#include "espeak_ipa.h"
#include "grammar_writer.h"
#include "irregular_forms.h"
#include "spelling_files.h"
#include "text/codepage.h"
#include "text/language.h"
#include "word_form_sources.h"
#include "word_form_writer.h"

namespace vokra::make {

namespace {

constexpr int kCzech = 0;

std::string Sizes(const std::vector<std::string>& files) {
  std::string text;
  for (const std::string& file : files) {
    std::error_code ec;
    const double mb = static_cast<double>(std::filesystem::file_size(file, ec)) / 1e6;
    char size[32];
    std::snprintf(size, sizeof size, " %.1f MB", mb);
    text += (text.empty() ? "" : ", ") + std::filesystem::path(file).filename().string() + size;
  }
  return text;
}

// "reached of forms (percent %)".
std::string Share(const FormReach& reach) {
  char percent[32];
  std::snprintf(percent, sizeof percent, "%.2f",
                reach.forms ? 100.0 * static_cast<double>(reach.reached) / static_cast<double>(reach.forms) : 0.0);
  return std::to_string(reach.reached) + " of " + std::to_string(reach.forms) + " (" + percent + " %)";
}

bool WordForms(const std::filesystem::path& out, const Sources& sources,
               const CompanionLanguage& language, const std::vector<WordPair>& pairs,
               ProgressBar& progress, std::string* error) {
  const std::vector<IrregularForm>& irregular = language.irregular;
  const std::string& code = language.code;
  const std::vector<HunspellDictionary> dictionaries = {
      {language.affixes, language.words, FormLanguage::kEnglish, language.baseGuesses},
      {sources.czechAffixes.path, sources.czechWords.path, FormLanguage::kCzech, {}}};
  long lines = 0;
  for (const HunspellDictionary& d : dictionaries) lines += DictionaryWordCount(d.dicPath);

  progress.Begin("expanding word forms", lines);
  WordFormCollector collector(pairs, language.capitalsMatter);
  if (!CollectWordForms(irregular, dictionaries, &collector,
                        [&](long done) { progress.Advance(done); }, error))
    return false;
  const FormReach formsAlone = collector.CzechReach();
  collector.AddStemAlternations();
  const FormReach reach = collector.CzechReach();
  const WordFormStats& stats = collector.stats();
  progress.End(std::to_string(stats.offered) + " forms offered, " +
               std::to_string(collector.formCount()) + " kept (" +
               std::to_string(stats.baseNotHeadword) + " without a headword base, " +
               std::to_string(stats.formIsHeadword) + " headwords themselves, " +
               std::to_string(stats.notCp1250) + " outside code page 1250, " +
               std::to_string(stats.stemAlternations) + " Czech stem alternations" +
               "); Czech spelling forms that reach a headword: " + Share(reach) +
               ", without the stem alternations " + Share(formsAlone));

  const std::vector<WordFormEntry> entries = collector.Entries();
  progress.Begin("writing COR4" + code, static_cast<long>(entries.size()));
  WordFormWriteResult written = WriteWordFormTable(out.string(), code, entries,
                                                   [&](long done) { progress.Advance(done); });
  if (!written.error.empty()) return *error = written.error, false;
  if (std::string fault = VerifyWordFormTable(out.string(), code, entries); !fault.empty())
    return *error = fault, false;
  progress.End(std::to_string(written.rows) + " forms (ORIG C" + std::to_string(written.formWidth) +
               (written.pointerLayout ? ", GRAM C" : ", TRANSL C") +
               std::to_string(written.textWidth) + "), checked; " + Sizes(written.files));
  return true;
}

bool Pronunciations(const std::filesystem::path& out, const CompanionLanguage& language,
                    const std::vector<WordPair>& pairs, ProgressBar& progress, std::string* error) {
  const std::string& code = language.code;
  EspeakIpa espeak;
  if (!espeak.Open(language.voice, error)) return false;
  std::vector<std::string> headwords;
  headwords.reserve(pairs.size());
  std::unordered_set<std::string> verbs;  // the words that are headwords of verb pairs
  for (const WordPair& pair : pairs) {
    headwords.push_back(FromUtf8(pair.english, CodePage::Cp1250));
    if (pair.type == "V" && pair.english.find(' ') == std::string::npos) verbs.insert(pair.english);
  }
  const EnglishHeteronyms heteronyms([&](const std::string& text) { return espeak.Ipa(text); },
                                     language.code == "EN" ? std::move(verbs)
                                                           : std::unordered_set<std::string>());
  const IpaSource ipaOf = [&](const std::string& word) { return heteronyms.Ipa(word); };
  const std::vector<std::string> words = HeadwordWords(headwords);

  progress.Begin("writing GRAM" + code + " and PRON" + code,
                 static_cast<long>(words.size()));
  const GrammarFilesOut files = GrammarFilesIn(out.string(), code);
  GrammarWriteResult written =
      WriteGrammarTable(files, words, ipaOf, [&](long done) { progress.Advance(done); });
  if (!written.error.empty()) return *error = written.error, false;
  if (std::string fault = VerifyGrammarTable(files, words, ipaOf); !fault.empty())
    return *error = fault, false;
  progress.End(std::to_string(written.rows) + " words, " + std::to_string(written.pronunciations) +
               " pronunciations (" + std::to_string(written.unpronounced) + " without, " +
               std::to_string(heteronyms.spokenTwoWays()) + " words spoken two ways, " +
               std::to_string(written.approximated) + " with a symbol shown as ?), checked; " +
               Sizes(written.files));
  return true;
}

bool Spelling(const std::filesystem::path& out, const Sources& sources,
              const CompanionLanguage& foreign, ProgressBar& progress, std::string* error) {
  progress.Begin("copying spelling dictionaries", 0);
  struct Language {
    std::string aff, dic;
    int number;
  };
  std::vector<Language> languages;
  if (foreign.czechSpelling)
    languages.push_back({sources.czechAffixes.path, sources.czechWords.path, kCzech});
  languages.push_back({foreign.affixes, foreign.words, foreign.number});
  std::vector<std::string> files;
  std::string counts;
  for (const Language& language : languages) {
    SpellingCopy copy;
    if (!WriteSpellingFiles(language.aff, language.dic, out.string(),
                            SpellingBaseName(language.number), &copy, error))
      return false;
    if (std::string fault = VerifySpellingFiles(copy); !fault.empty()) return *error = fault, false;
    files.push_back(copy.dicPath);
    files.push_back(copy.affPath);
    counts += (counts.empty() ? "" : ", ") + std::to_string(copy.words) + " words";
  }
  progress.End(counts + ", checked with Hunspell; " + Sizes(files));
  return true;
}

}  // namespace

bool EnglishCompanionLanguage(const Sources& sources, CompanionLanguage* language,
                              std::string* error) {
  language->code = "EN";
  language->number = kLanguageEnglish;
  language->voice = "en-us";
  language->affixes = sources.englishAffixes.path;
  language->words = sources.englishWords.path;
  language->czechSpelling = true;
  return LoadIrregularFormsFor(sources, "EN", &language->irregular, error);
}

bool LoadIrregularFormsFor(const Sources& sources, const std::string& code,
                           std::vector<IrregularForm>* forms, std::string* error) {
  long badLines = 0;
  if (!LoadIrregularForms(sources.irregularForms.path, forms, error, &badLines)) return false;
  if (badLines)
    std::fprintf(stderr, "vokra-make: %ld bad lines in %s\n", badLines, sources.irregularForms.path.c_str());
  std::erase_if(*forms, [&](const IrregularForm& f) { return f.language != code && f.language != "CZ"; });
  return true;
}

bool WriteCompanionFiles(const std::filesystem::path& out, const Sources& sources,
                         const CompanionLanguage& language, const std::vector<WordPair>& pairs,
                         ProgressBar& progress, std::string* error) {
  return WordForms(out, sources, language, pairs, progress, error) &&
         Pronunciations(out, language, pairs, progress, error) &&
         Spelling(out, sources, language, progress, error);
}

}  // namespace vokra::make
