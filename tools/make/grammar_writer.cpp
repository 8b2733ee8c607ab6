#include "grammar_writer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "dictionary/forms/cor_grm.h"
#include "dictionary/forms/phonetic.h"
#include "dictionary/forms/text_pointer.h"
#include "index_check.h"
#include "pointer_data_file.h"
#include "storage/db_table.h"
#include "text/case_tables.h"
#include "text/codepage.h"
#include "text/text_helpers.h"

namespace vokra::make {

namespace {

bool IsLetterOrDigit(char c) {
  const unsigned char b = static_cast<unsigned char>(c);
  return (b >= '0' && b <= '9') || IsUpperCE(c) || IsLowerCE(c) || (b < 0x80 && std::isalpha(b));
}

std::string ForMessage(const std::string& cp1250) { return ToUtf8(cp1250, CodePage::Cp1250); }

}  // namespace

std::vector<std::string> HeadwordWords(const std::vector<std::string>& headwords) {
  std::set<std::string> words;
  for (const std::string& headword : headwords) {
    const std::string text = PunctuationToBlanks(headword);
    size_t pos = 0;
    while (pos < text.size()) {
      const size_t start = text.find_first_not_of(' ', pos);
      if (start == std::string::npos) break;
      const size_t end = std::min(text.find(' ', start), text.size());
      words.insert(text.substr(start, end - start));
      pos = end;
    }
  }
  return {words.begin(), words.end()};
}

std::string PronouncedPart(const std::string& word) {
  size_t begin = 0, end = word.size();
  while (begin < end && !IsLetterOrDigit(word[begin])) ++begin;
  while (end > begin && !IsLetterOrDigit(word[end - 1])) --end;
  return word.substr(begin, end - begin);
}

std::string PhoneticOf(const std::string& word, const IpaSource& ipaOf, bool* approximated) {
  *approximated = false;
  const std::string part = PronouncedPart(word);
  if (part.empty()) return {};
  const std::string ipa = ipaOf(ToUtf8(part, CodePage::Cp1250));
  std::string bytes;
  *approximated = !IpaToPhonetic(ipa, &bytes);
  // The line builder cuts a pronunciation at ";" and strips brackets around it.
  bytes = bytes.substr(0, bytes.find(';'));
  return TrimLeft(TrimRight(bytes));
}

GrammarFilesOut GrammarFilesIn(const std::string& folder, const std::string& code) {
  const std::filesystem::path dir(folder);
  return {(dir / ("GRAM" + code + ".DBF")).string(), (dir / ("GRAM" + code + ".CDX")).string(),
          (dir / ("PRON" + code + ".DAT")).string()};
}

GrammarWriteResult WriteGrammarTable(const GrammarFilesOut& files, const std::vector<std::string>& words,
                                     const IpaSource& ipaOf, const std::function<void(long)>& progress) {
  GrammarWriteResult result;
  for (const std::string& old : {files.table, files.index, files.pronunciations})
    std::filesystem::remove(old);
  size_t width = 10;
  for (const std::string& w : words)
    if (w.size() <= static_cast<size_t>(kMaxGrammarWordWidth)) width = std::max(width, w.size());
  result.wordWidth = static_cast<int>(width);

  DbContext context;
  context.init();
  DbTable table;
  if (table.create(context, files.table, "ORIG C " + std::to_string(width) + ",GRAM C 5") != 0) {
    result.error = "cannot create " + files.table;
    return result;
  }
  result.files.push_back(files.table);
  PointerDataFile data;
  if (!data.Create(files.pronunciations, &result.error)) return result;
  result.files.push_back(files.pronunciations);

  DbField orig(table, "ORIG"), gram(table, "GRAM");
  long done = 0;
  for (const std::string& word : words) {
    if (++done % 1000 == 0 && progress) progress(done);
    if (word.size() > static_cast<size_t>(kMaxGrammarWordWidth)) {
      ++result.unpronounced;
      continue;
    }
    bool approximated = false;
    const std::string bytes = PhoneticOf(word, ipaOf, &approximated);
    std::string pointer;
    if (bytes.empty() || !data.Add(bytes, &pointer)) {
      ++result.unpronounced;
      continue;
    }
    if (approximated) ++result.approximated;
    int rc = table.appendStart();
    if (rc == 0) rc = table.blank();
    if (rc == 0) rc = orig.assign(word) < 0 ? -1 : 0;
    if (rc == 0) rc = gram.assign(pointer) < 0 ? -1 : 0;
    if (rc == 0) rc = table.append();
    if (rc != 0) {
      result.error = "cannot write " + files.table;
      return result;
    }
    ++result.rows;
  }
  result.pronunciations = data.texts();
  if (table.flush() != 0) {
    result.error = "cannot write " + files.table;
    return result;
  }
  if (!data.Close(&result.error)) return result;
  DbIndex index;
  if (index.create(table, files.index, "ORIG=ORIG") != 0) {
    result.error = "cannot build " + files.index;
    return result;
  }
  result.files.push_back(files.index);
  index.close();
  table.close();
  return result;
}

std::string VerifyGrammarTable(const GrammarFilesOut& files, const std::vector<std::string>& words,
                               const IpaSource& ipaOf, long samples) {
  if (IndexCheck check = CheckIndex(files.table, files.index); !check.ok) return check.Summary();
  DbContext context;
  context.init();
  CCorGrm grammar;
  if (!grammar.OpenGrammar(context, files.table, files.index))
    return "the grammar reader does not open " + files.table;
  if (words.empty()) return {};
  const size_t step = std::max<size_t>(1, words.size() / static_cast<size_t>(std::max(1L, samples)));
  std::vector<size_t> picks;
  for (size_t i = 0; i < words.size(); i += step) picks.push_back(i);
  picks.push_back(words.size() - 1);
  for (size_t i : picks) {
    const std::string& word = words[i];
    bool approximated = false;
    const std::string expected = word.size() > static_cast<size_t>(kMaxGrammarWordWidth)
                                     ? std::string()
                                     : PhoneticOf(word, ipaOf, &approximated);
    std::string value, label;
    const int status = grammar.LookupGrammar(word, &value, &label);
    const std::string found =
        status == kGrammarTableHit ? ReadPointerTarget(files.pronunciations, value) : std::string();
    if ((status == kGrammarTableHit) != !expected.empty() || found != expected)
      return "the grammar reader gives \"" + PhoneticToIpa(found) + "\" for \"" + ForMessage(word) +
             "\" instead of \"" + PhoneticToIpa(expected) + "\"";
  }
  return {};
}

}  // namespace vokra::make
