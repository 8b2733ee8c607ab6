#include "dictionary/set/list_search.h"

#include "text/alphabet.h"
#include "text/case_tables.h"
#include "text/text_helpers.h"

namespace vokra {

bool ReadResultRow(CDictEngine& engine, ResultRow* row) {
  row->record = engine.CurrentRecord();
  if (!engine.ReadPair(&row->pair)) return false;
  for (std::string* text : {&row->pair.headword, &row->pair.translation, &row->pair.type, &row->pair.label})
    *text = TrimRight(*text);
  return true;
}

SortEntry SortEntryOf(const ResultRow& row, int direction, int index) {
  SortEntry entry;
  entry.index = index;
  entry.record = row.record;
  entry.first = row.pair.headword;
  entry.second = row.pair.translation;
  EncodeKey(entry.first, direction == 0);
  EncodeKey(entry.second, direction != 0);
  return entry;
}

namespace {

int CompareKeys(const std::string& a, const std::string& b, int length) {
  size_t n = std::min(a.size(), b.size());
  if (length > 0) n = std::min(n, static_cast<size_t>(length));
  for (size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  // A limited comparison looks at no more than the shorter key; a full one
  // puts the shorter key first.
  if (length > 0 || a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

int CompareSortEntries(const SortEntry& a, const SortEntry& b, int length) {
  const int first = CompareKeys(a.first, b.first, length);
  return first != 0 ? first : CompareKeys(a.second, b.second, length);
}

void SortResults(std::vector<SortEntry>& entries, int length) {
  const size_t n = entries.size();
  size_t gap = 1;
  while (gap * 3 + 1 < n) gap = gap * 3 + 1;
  for (; gap > 0; gap /= 3) {
    for (size_t i = gap; i < n; ++i) {
      SortEntry moving = std::move(entries[i]);
      size_t j = i;
      for (; j >= gap && CompareSortEntries(entries[j - gap], moving, length) > 0; j -= gap)
        entries[j] = std::move(entries[j - gap]);
      entries[j] = std::move(moving);
    }
  }
}

bool HasSomethingToFind(const ListSearchRequest& request) {
  return !TrimLeft(request.text).empty() || (request.byType && !request.typeList.empty());
}

std::vector<ResultRow> RunListSearch(CDictEngine& engine, const ListSearchRequest& request,
                                     const ScanProgress& progress, const MatchCount& found) {
  std::vector<ResultRow> rows;
  if (!engine.IsOpen() || !HasSomethingToFind(request) || request.limit < 1) return rows;
  // A text of blanks only leaves every pattern empty, which every record
  // contains: that is what the search by type wants for "no text".
  const ScanPatterns patterns = ListSearchPatterns(request.text, engine.Direction() == 0);
  const long before = engine.CurrentRecord();
  std::vector<long> records;
  engine.ScanBegin();
  for (bool first = true; static_cast<long>(records.size()) < request.limit; first = false) {
    const int hit = request.byType ? engine.ScanForTyped(first, patterns, request.typeList, progress)
                                   : engine.ScanForText(first, patterns, progress);
    if (hit != 1) break;
    records.push_back(engine.ScanRecordNumber());
    if (found) found(static_cast<long>(records.size()));
  }
  engine.ScanEnd();

  std::vector<SortEntry> entries;
  std::vector<ResultRow> foundRows;
  foundRows.reserve(records.size());
  for (long record : records) {
    engine.GoRecord(record);
    ResultRow row;
    if (!ReadResultRow(engine, &row)) continue;
    row.record = record;
    entries.push_back(SortEntryOf(row, engine.Direction(), static_cast<int>(foundRows.size())));
    foundRows.push_back(std::move(row));
  }
  engine.GoRecord(before);
  SortResults(entries, request.sortLength);
  rows.reserve(entries.size());
  for (const SortEntry& entry : entries) rows.push_back(std::move(foundRows[entry.index]));
  return rows;
}

std::string WithoutRepeats(const std::string& text) {
  std::string kept;
  for (char c : text)
    if (kept.find(c) == std::string::npos) kept += c;
  return kept;
}

std::string WordTypeList(const WordTypeChoice& choice) {
  std::string codes = WithoutRepeats(choice.typed);
  if (choice.check1) {
    std::string punctuation = " U";
    for (int c = 32; c <= 47; ++c) punctuation += static_cast<char>(c);
    for (int c = 122; c <= 254; ++c) punctuation += static_cast<char>(c);
    codes += WithoutRepeats(punctuation);
  } else if (choice.check2) {
    codes += 'U';
  }
  if (choice.check3) codes += "0123456789abcdefghijklmnopqrstuvwxyz";
  const std::string lower = ToLowerCE(codes);
  std::string list;
  for (size_t i = 0; i < codes.size(); ++i) {
    list += codes[i];
    if (lower[i] != codes[i]) list += lower[i];
  }
  return list;
}

}  // namespace vokra
