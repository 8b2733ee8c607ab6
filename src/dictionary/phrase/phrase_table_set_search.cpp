#include <algorithm>
#include <set>

#include "dictionary/phrase/phrase_numbers.h"
#include "dictionary/phrase/phrase_query.h"
#include "dictionary/phrase/phrase_table_set.h"
#include "text/case_tables.h"

namespace vokra {

namespace {

constexpr std::size_t kMaxSearchWords = 100;
constexpr std::size_t kMaxSynonymGroups = 10;
constexpr std::size_t kMaxSynonyms = 30;
constexpr int kTopUpBelow = 20;
// A sentence pair longer than this is cut (a stream without its end byte
// would otherwise be read to the end of the table).
constexpr std::size_t kMaxPairText = 4096;

// The column's bytes as stored (blank padded).
std::string Column(const DbTable& table, const char* name) {
  DbField field(table, name);
  if (!field.valid()) return {};
  const char* text = field.str();
  return std::string(text, std::min(static_cast<std::size_t>(field.len()), std::size_t{256}));
}

std::string TrimmedColumn(const DbTable& table, const char* name) {
  std::string s = Column(table, name);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

bool Listed(const std::vector<PhraseWord>& list, const std::string& text, bool prefix) {
  return std::any_of(list.begin(), list.end(), [&](const PhraseWord& w) {
    return w.text == text && w.prefix == prefix;
  });
}

void AddWord(std::vector<PhraseWord>* list, std::string text, bool prefix, bool synonym) {
  if (text.empty() || list->size() >= kMaxSearchWords || Listed(*list, text, prefix)) return;
  list->push_back({std::move(text), prefix, synonym});
}

std::string SwitchInitialCase(const std::string& word) {
  if (word.empty()) return word;
  std::string out = word;
  out[0] = IsUpperCE(out[0]) ? ToLowerCE(out[0]) : ToUpperCE(out[0]);
  return out;
}

}  // namespace

// Adds the base form of the pattern's records and the ORIG of every record
// of the second word-form tag whose TRANSL holds the pattern.
void PhraseTableSet::AddFormsOf(const std::string& pattern, bool synonym,
                                std::vector<PhraseWord>* list) {
  Slot& forms = slots_[kWordForms];
  if (!forms.open || forms.secondTag.empty() || pattern.empty()) return;
  forms.table.tagSelect(forms.secondTag);
  if (forms.table.seek(pattern) == kSeekEof) return;
  for (; !forms.table.eof() && list->size() < kMaxSearchWords; forms.table.skip(1)) {
    if (TrimmedColumn(forms.table, "TRANSL").find(pattern) == std::string::npos) break;
    AddWord(list, TrimmedColumn(forms.table, "ORIG"), false, synonym);
  }
}

// The word's forms through the word-form table, then its synonyms and
// their forms, then the non-synonym entries with a lower-case first letter.
void PhraseTableSet::ExpandHomeWord(const PhraseWord& word, std::vector<PhraseWord>* list) {
  const size_t firstOwn = list->size();
  AddWord(list, word.text, word.prefix, false);
  std::string baseForm = word.text, basePattern = word.text + "*";
  Slot& forms = slots_[kWordForms];
  if (forms.open && !forms.firstTag.empty()) {
    forms.table.tagSelect(forms.firstTag);
    if (forms.table.seek(word.prefix ? word.text : word.text + " ") == kSeekFound) {
      std::string transl = TrimmedColumn(forms.table, "TRANSL");
      basePattern = transl.substr(0, transl.find('/'));
      baseForm = basePattern.substr(0, basePattern.find('*'));
      AddWord(list, baseForm, false, false);
    }
  }
  AddFormsOf(basePattern, false, list);
  const size_t ownEnd = list->size();

  Slot& synonyms = slots_[kSynonyms];
  if (synonyms.open && !synonyms.firstTag.empty() && !synonyms.secondTag.empty() && !baseForm.empty()) {
    std::vector<std::string> groups;
    synonyms.table.tagSelect(synonyms.firstTag);
    if (synonyms.table.seek(baseForm + " ") == kSeekFound) {
      for (; !synonyms.table.eof() && groups.size() < kMaxSynonymGroups; synonyms.table.skip(1)) {
        if (TrimmedColumn(synonyms.table, "SLOVO") != baseForm) break;
        const std::string group = TrimmedColumn(synonyms.table, "CISLO");
        if (std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
      }
    }
    std::size_t synonymCount = 0;
    for (const std::string& group : groups) {
      std::vector<std::string> members;
      synonyms.table.tagSelect(synonyms.secondTag);
      if (synonyms.table.seek(group) != kSeekFound) continue;
      for (; !synonyms.table.eof() && synonymCount < kMaxSynonyms; synonyms.table.skip(1)) {
        if (TrimmedColumn(synonyms.table, "CISLO") != group) break;
        members.push_back(TrimmedColumn(synonyms.table, "SLOVO"));
        ++synonymCount;
      }
      for (const std::string& member : members) {
        if (Listed(*list, member, false)) continue;
        AddWord(list, member, false, true);
        if (!forms.open || forms.secondTag.empty()) continue;
        forms.table.tagSelect(forms.secondTag);
        if (forms.table.seek(member + "*") != kSeekFound) continue;
        const std::string transl = TrimmedColumn(forms.table, "TRANSL");
        const std::string pattern = transl.substr(0, transl.find('/'));
        AddWord(list, pattern.substr(0, pattern.find('*')), false, true);
        AddFormsOf(pattern, true, list);
      }
    }
  }
  for (size_t i = firstOwn; i < ownEnd && i < list->size(); ++i) {
    std::string lower = (*list)[i].text;
    lower[0] = ToLowerCE(lower[0]);
    AddWord(list, lower, (*list)[i].prefix, false);
  }
}

std::vector<PhraseWord> PhraseTableSet::ExpandWord(const PhraseWord& word, int direction) {
  std::vector<PhraseWord> list;
  const PhraseWord switched{SwitchInitialCase(word.text), word.prefix, false};
  for (const PhraseWord* variant : {&word, &switched}) {
    if (direction == 1)
      ExpandHomeWord(*variant, &list);
    else
      AddWord(&list, variant->text, variant->prefix, false);
  }
  return list;
}

PhraseTableSet::PostingSet PhraseTableSet::CollectPostings(const std::vector<PhraseWord>& words,
                                                           int direction) {
  PostingSet set;
  Slot& index = slots_[direction == 1 ? kHomeWords : kForeignWords];
  Slot& postings = slots_[direction == 1 ? kHomePostings : kForeignPostings];
  if (index.firstTag.empty()) return set;
  const long postingRecords = postings.table.recCount();
  long discovery = 0;
  for (const PhraseWord& word : words) {
    index.table.tagSelect(index.firstTag);
    if (index.table.seek(word.prefix ? word.text : word.text + " ") != kSeekFound) continue;
    for (; !index.table.eof(); index.table.skip(1)) {
      const std::string slovo = TrimmedColumn(index.table, "SLOVO");
      if (word.prefix ? slovo.compare(0, word.text.size(), word.text) != 0 : slovo != word.text) break;
      const long first = DecodePhraseNumber(Column(index.table, "OD"));
      const long count = DecodePhraseNumber(Column(index.table, "POCET"));
      if (first < 1 || count < 1 || PostingRecord(first) > postingRecords) continue;
      long record = 0;
      std::string veta;
      for (long p = first; p < first + count; ++p) {
        if (PostingRecord(p) != record) {
          record = PostingRecord(p);
          if (record > postingRecords || postings.table.go(record) != 0) break;
          veta = Column(postings.table, "VETA");
        }
        const size_t offset = static_cast<size_t>(PostingOffset(p));
        if (offset + kPhraseNumberBytes > veta.size()) break;
        std::string key = veta.substr(offset, kPhraseNumberBytes);
        if (set.count(key)) continue;
        set.emplace(std::move(key), Posting{++discovery, word.text, word.synonym});
      }
    }
  }
  return set;
}

// Reads the pair starting at the sentence record: after a byte 2 near the
// start of the record (the end of the previous pair), and on through the
// following records until the pair's byte 2.
bool PhraseTableSet::ReadSentencePair(long sentence, std::string* foreign, std::string* home,
                                      bool* marked) {
  DbTable& table = slots_[kSentences].table;
  if (sentence < 1 || sentence > table.recCount() || table.go(sentence) != 0) return false;
  const bool hasColour = table.fieldNumber("BARVA") > 0;
  *marked = hasColour && !TrimmedColumn(table, "BARVA").empty();
  std::string text = Column(table, "VETA");
  const size_t two = text.find('\x02');
  if (two != std::string::npos && two <= 68 && two + 1 < text.size() && text[two + 1] != ' ')
    text = text.substr(two + 1, 77);
  while (text.find('\x02') == std::string::npos && text.size() < kMaxPairText) {
    if (table.skip(1) != 0 || table.eof()) break;
    text += Column(table, "VETA");
  }
  SplitSentencePair(text, foreign, home);
  return true;
}

int PhraseTableSet::Search(int direction, std::string_view rawQuery,
                           std::vector<PhraseResult>* results) {
  const PhraseQuery query = ParsePhraseQuery(NormalisePhraseQuery(rawQuery));
  results->clear();
  if (!IsOpen()) return 0;
  if (query.words.empty()) return 1;
  const int limit = std::max(DisplayLimit(), 0);
  const int intersectionLimit = query.words.size() > 2 ? limit * 10 : limit;

  const PostingSet first = CollectPostings(ExpandWord(query.words[0], direction), direction);
  PostingSet second;
  if (query.words.size() >= 2) second = CollectPostings(ExpandWord(query.words[1], direction), direction);

  auto produce = [&](const std::string& key, const Posting& posting1, const Posting* posting2,
                     int bonus) {
    if (static_cast<int>(results->size()) >= limit) return;
    PhraseResult result;
    result.sentence = DecodePhraseNumber(key);
    bool marked = false;
    if (!ReadSentencePair(result.sentence, &result.foreign, &result.home, &marked)) return;
    const std::string& typed = direction == 1 ? result.home : result.foreign;
    result.score = ScoreSentence(typed, query) + bonus;
    result.synonymFlags = static_cast<std::uint16_t>((posting1.synonym ? 1 : 0) |
                                                     (posting2 && posting2->synonym ? 2 : 0));
    result.colour = marked ? kHitCodeSentenceClass : 0;
    result.matchedWords[0] = posting1.word;
    if (posting2) result.matchedWords[1] = posting2->word;
    results->push_back(std::move(result));
  };

  std::set<std::string> kept;
  if (query.words.size() >= 2 && !first.empty() && !second.empty()) {
    const bool firstSmaller = first.size() <= second.size();
    const PostingSet& small = firstSmaller ? first : second;
    const PostingSet& large = firstSmaller ? second : first;
    std::vector<std::string> both;
    for (const auto& [key, posting] : small) {
      if (static_cast<int>(both.size()) >= intersectionLimit) break;
      if (large.count(key)) both.push_back(key);
    }
    for (const std::string& key : both) {
      produce(key, first.at(key), &second.at(key), kBothWordsBonus);
      kept.insert(key);
    }
    if (!kept.empty() && static_cast<int>(kept.size()) < kTopUpBelow &&
        static_cast<int>(kept.size()) < limit) {
      for (const auto& [key, posting] : first) {
        if (static_cast<int>(results->size()) >= std::min(limit, intersectionLimit)) break;
        if (!kept.count(key)) produce(key, posting, nullptr, 0);
      }
    }
  }
  if (kept.empty()) {
    for (const auto& [key, posting] : first) {
      if (static_cast<int>(results->size()) >= limit) break;
      produce(key, posting, nullptr, 0);
    }
  }
  SortPhraseResults(results);
  return 1;
}

}  // namespace vokra
