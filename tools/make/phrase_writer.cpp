#include "phrase_writer.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <unordered_set>

#include "corpus_writer.h"
#include "dictionary/corpus/corpus_record.h"
#include "dictionary/corpus/corpus_search.h"
#include "dictionary/phrase/phrase_query.h"
#include "dictionary/phrase/phrase_table_writer.h"
#include "dictionary/phrase/phrase_table_set.h"
#include "index_check.h"
#include "phrase_pairs.h"
#include "platform/messages.h"
#include "synonym_writer.h"
#include "text/language.h"

namespace vokra::make {

namespace {

constexpr long kVerifyDisplayLimit = 1000000;

std::vector<std::string> PhraseTableFiles(const std::string& xx) {
  return {"CS" + xx + "TCX.DBF", "CS" + xx + "TCX.CDX", "CS" + xx + "TCX2.DBF",
          xx + "CSTCX.DBF",      xx + "CSTCX.CDX",      xx + "CSTCX2.DBF",
          xx + "TCX70.DBF"};
}

// The home-side headwords of the set that are single words, notes in
// parentheses left out ("vzdát se (čeho)" gives none, "pes (zvíře)" "pes").
std::unordered_set<std::string> HomeHeadwords(const std::vector<WordPair>& pairs) {
  std::unordered_set<std::string> words;
  for (const WordPair& pair : pairs) {
    std::string word = pair.czech.substr(0, pair.czech.find('('));
    while (!word.empty() && word.back() == ' ') word.pop_back();
    if (!word.empty() && word.find(' ') == std::string::npos) words.insert(std::move(word));
  }
  return words;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The start of every record of a corpus, links walked as units.
std::vector<std::int64_t> RecordStarts(const std::string& bytes) {
  std::vector<std::int64_t> starts;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    if (bytes[i] == '\x03') {
      i += kLinkBytes;
    } else if (bytes[i++] == '\x01') {
      starts.push_back(static_cast<std::int64_t>(start));
      start = i;
    }
  }
  return starts;
}

// Follows the link of every record of `from` into `to` through the
// program's linked-record reader: record i must lead to record i of the
// other corpus and show its text.
std::string VerifyLinks(const std::string& from, const std::string& to, const std::string& name) {
  const auto fromStarts = RecordStarts(from), toStarts = RecordStarts(to);
  if (fromStarts.size() != toStarts.size()) return name + ": the corpora differ in record count";
  for (std::size_t i = 0; i < fromStarts.size(); ++i) {
    const std::size_t link = from.find('\x03', static_cast<std::size_t>(fromStarts[i]));
    if (link == std::string::npos || link + kLinkBytes > from.size())
      return name + ": record " + std::to_string(i + 1) + " has no link";
    const std::int64_t value = static_cast<unsigned char>(from[link + 1]) |
                               static_cast<unsigned char>(from[link + 2]) << 8 |
                               static_cast<unsigned char>(from[link + 3]) << 16;
    const std::size_t textEnd = to.find(" \x03", static_cast<std::size_t>(toStarts[i]));
    // The reader shows at most kLinkedRecordBytes of a linked record.
    std::string expected = to.substr(static_cast<std::size_t>(toStarts[i]),
                                     textEnd - static_cast<std::size_t>(toStarts[i]));
    expected = expected.substr(0, kLinkedRecordBytes);
    while (!expected.empty() && expected.back() == ' ') expected.pop_back();
    if (value - 1 != toStarts[i] || LinkedRecordText(std::string_view(to).substr(value - 1)) != expected)
      return name + ": the link of record " + std::to_string(i + 1) + " does not lead to its translation";
  }
  return {};
}

// Whether the search can find a sentence by its own text: it has words,
// no prefix mark, and the two words looked up in the index fit its column.
bool Searchable(const std::string& text) {
  const PhraseQuery query = ParsePhraseQuery(NormalisePhraseQuery(text));
  if (query.words.empty() || text.find('*') != std::string::npos) return false;
  for (std::size_t w = 0; w < query.words.size() && w < 2; ++w)
    if (query.words[w].text.size() > static_cast<std::size_t>(kWordColumnWidth)) return false;
  return true;
}

// Searches a spread of the phrases in the tables, each by its own text, in
// both directions; each must find its own pair.
std::string VerifySearch(DbContext& context, const std::filesystem::path& folder, int language,
                         const std::vector<SentencePair>& pairs, long samples, long* searched) {
  PhraseTableSet tables(context);
  tables.SetFolder(folder);
  tables.SetDisplayLimit(kVerifyDisplayLimit);
  tables.Open(language);
  if (!tables.IsOpen()) return "the phrase tables written cannot be opened";
  const std::size_t step = std::max<std::size_t>(1, pairs.size() / std::max(samples, 1L));
  std::vector<PhraseResult> results;
  for (std::size_t i = 0; i < pairs.size(); i += step) {
    const SentencePair& pair = pairs[i];
    for (int direction : {0, 1}) {
      const std::string& typed = direction == 1 ? pair.home : pair.foreign;
      if (!Searchable(typed)) continue;
      tables.Search(direction, typed, &results);
      const bool found = std::any_of(results.begin(), results.end(), [&](const PhraseResult& r) {
        return r.foreign == pair.foreign && r.home == pair.home.substr(0, kHomeSentenceLimit);
      });
      if (!found) return "the phrase tables do not find \"" + typed + "\" (direction " +
                         std::to_string(direction) + ")";
    }
    ++*searched;
  }
  return {};
}

}  // namespace

PhraseDataResult WritePhraseData(const std::filesystem::path& folder, const std::string& setName,
                                 const std::vector<WordPair>& pairs,
                                 const std::string& thesaurusPath, long samples) {
  PhraseDataResult result;
  std::string xx = setName.substr(0, 2);
  std::transform(xx.begin(), xx.end(), xx.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const int language = LanguageNumberOfCode(xx);
  const std::string foreignCorpus = CorpusFileName(setName, false, kCorpusTextFile);
  const std::string homeCorpus = CorpusFileName(setName, true, kCorpusTextFile);
  if (xx.size() != 2 || foreignCorpus.empty() || homeCorpus.empty()) {
    result.error = "no phrase data for a set named " + setName;
    return result;
  }
  SetLanguageNumber(language);

  const std::vector<SentencePair> sentences = MultiWordSentencePairs(pairs);
  result.sentencePairs = static_cast<long>(sentences.size());
  DbContext context;
  context.init();
  std::error_code ec;
  for (const std::string& name : PhraseTableFiles(xx)) std::filesystem::remove(folder / name, ec);
  if (const int rc = WritePhraseTables(context, folder, xx, sentences); rc != 0) {
    result.error = "cannot write the phrase tables (error " + std::to_string(rc) + ")";
    return result;
  }
  for (const std::string& name : PhraseTableFiles(xx)) result.files.push_back((folder / name).string());

  ParallelCorpora corpora;
  result.error = WriteParallelCorpora(folder / foreignCorpus, folder / homeCorpus, sentences, &corpora);
  if (!result.error.empty()) return result;
  result.corpusRecords = corpora.records;
  result.files.push_back((folder / foreignCorpus).string());
  result.files.push_back((folder / homeCorpus).string());

  std::vector<std::pair<std::string, std::string>> indexes = {
      {"CS" + xx + "TCX.DBF", "CS" + xx + "TCX.CDX"},
      {xx + "CSTCX.DBF", xx + "CSTCX.CDX"},
  };
  if (!thesaurusPath.empty()) {
    std::vector<SynonymGroup> groups;
    if (!ReadThesaurusGroups(thesaurusPath, &groups, &result.error)) return result;
    result.thesaurusGroups = static_cast<long>(groups.size());
    const SynonymWriteResult synonyms =
        WriteSynonymTable(context, folder, KeepHeadwordGroups(groups, HomeHeadwords(pairs)));
    if (!synonyms.error.empty()) {
      result.error = synonyms.error;
      return result;
    }
    result.synonymGroups = synonyms.groups;
    result.synonymRows = synonyms.rows;
    for (const char* name : {"SYNON.DBF", "SYNON1.CDX", "SYNON2.CDX"})
      result.files.push_back((folder / name).string());
    indexes.push_back({"SYNON.DBF", "SYNON1.CDX"});
    indexes.push_back({"SYNON.DBF", "SYNON2.CDX"});
  }
  for (const auto& [table, index] : indexes) {
    const IndexCheck check = CheckIndex((folder / table).string(), (folder / index).string());
    if (!check.ok) {
      result.error = index + ": " + check.fault;
      return result;
    }
  }
  const std::string foreignBytes = ReadAll(folder / foreignCorpus);
  const std::string homeBytes = ReadAll(folder / homeCorpus);
  result.error = VerifyLinks(foreignBytes, homeBytes, foreignCorpus);
  if (result.error.empty()) result.error = VerifyLinks(homeBytes, foreignBytes, homeCorpus);
  if (result.error.empty())
    result.error = VerifySearch(context, folder, language, sentences, samples, &result.phrasesSearched);
  return result;
}

}  // namespace vokra::make
