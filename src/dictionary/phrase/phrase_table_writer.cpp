#include "dictionary/phrase/phrase_table_writer.h"

#include <map>

#include "dictionary/phrase/phrase_numbers.h"
#include "dictionary/phrase/phrase_table_set.h"

namespace vokra {

namespace {

std::vector<std::string> WordsOf(const std::string& sentence) {
  std::vector<std::string> words;
  const std::string normal = NormalisePhraseQuery(sentence);
  size_t i = 0;
  while (i < normal.size()) {
    const size_t end = std::min(normal.find(' ', i), normal.size());
    if (end > i && end - i <= static_cast<size_t>(kWordColumnWidth)) words.push_back(normal.substr(i, end - i));
    i = end + 1;
  }
  return words;
}

int Append(DbTable& table, const std::vector<std::pair<const char*, std::string>>& columns) {
  int rc = table.appendStart();
  if (rc == 0) rc = table.blank();
  for (const auto& [name, value] : columns) {
    if (rc != 0) break;
    DbField field(table, name);
    if (field.assign(value) < -1) rc = kErrStructure;
  }
  return rc == 0 ? table.append() : rc;
}

using Postings = std::map<std::string, std::vector<long>>;  // word -> sentence numbers

int WriteSide(DbContext& context, const std::filesystem::path& folder, const std::string& name,
              const Postings& postings) {
  DbTable words, numbers;
  int rc = words.create(context, (folder / (name + ".DBF")).string(),
                        "SLOVO C " + std::to_string(kWordColumnWidth) + ",OD C 3,POCET C 3");
  if (rc == 0) rc = numbers.create(context, (folder / (name + "2.DBF")).string(), "VETA C 252");
  long next = 1;
  std::string record;
  for (const auto& [word, sentences] : postings) {
    if (rc != 0) break;
    rc = Append(words, {{"SLOVO", word},
                        {"OD", EncodePhraseNumber(next)},
                        {"POCET", EncodePhraseNumber(static_cast<long>(sentences.size()))}});
    for (long sentence : sentences) {
      record += EncodePhraseNumber(sentence);
      if (record.size() == kPostingsPerRecord * kPhraseNumberBytes) {
        if (rc == 0) rc = Append(numbers, {{"VETA", record}});
        record.clear();
      }
      ++next;
    }
  }
  if (rc == 0 && !record.empty()) rc = Append(numbers, {{"VETA", record}});
  if (rc == 0) {
    DbIndex index;
    rc = index.create(words, (folder / (name + ".CDX")).string(), "SLOVO=SLOVO");
    index.close();
  }
  words.close();
  numbers.close();
  return rc;
}

}  // namespace

int WritePhraseTables(DbContext& context, const std::filesystem::path& folder,
                      const std::string& xx, const std::vector<SentencePair>& pairs) {
  DbTable sentences;
  int rc = sentences.create(context, (folder / (xx + "TCX70.DBF")).string(),
                            "VETA C " + std::to_string(kSentenceColumnWidth) + ",BARVA C 1");
  Postings home, foreign;
  for (const SentencePair& pair : pairs) {
    if (rc != 0) break;
    const long number = sentences.recCount() + 1;
    const std::string text = pair.foreign + '\x01' + pair.home + '\x02';
    for (size_t at = 0; at < text.size() && rc == 0; at += kSentenceColumnWidth) {
      std::vector<std::pair<const char*, std::string>> columns{{"VETA", text.substr(at, kSentenceColumnWidth)}};
      if (at == 0 && pair.marked) columns.push_back({"BARVA", "1"});
      rc = Append(sentences, columns);
    }
    for (const std::string& word : WordsOf(pair.foreign)) {
      auto& list = foreign[word];
      if (list.empty() || list.back() != number) list.push_back(number);
    }
    for (const std::string& word : WordsOf(pair.home)) {
      auto& list = home[word];
      if (list.empty() || list.back() != number) list.push_back(number);
    }
  }
  sentences.close();
  if (rc == 0) rc = WriteSide(context, folder, "CS" + xx + "TCX", home);
  if (rc == 0) rc = WriteSide(context, folder, xx + "CSTCX", foreign);
  return rc;
}

}  // namespace vokra
