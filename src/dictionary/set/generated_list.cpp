#include "dictionary/set/generated_list.h"

#include <set>

#include "text/alphabet.h"
#include "text/case_tables.h"
#include "text/text_helpers.h"

namespace vokra {

std::string GeneratedListKey(const std::string& text, bool searchOn) {
  std::string key = CoreOf(text, LeadingSlash::Cuts).substr(0, 4);
  return searchOn ? ToLowerCE(key) : key;
}

namespace {

class GeneratedListBuilder {
 public:
  GeneratedListBuilder(CDictEngine& engine, const GeneratedListRequest& request)
      : engine_(engine), request_(request) {}

  std::vector<ResultRow> Build() {
    const long before = engine_.CurrentRecord();
    std::vector<ResultRow> rows;
    if (CollectFirstPhase() && engine_.ToggleDirection()) {
      const std::vector<ResultRow> other = CollectOtherDirection();
      if (engine_.ToggleDirection()) rows = Arrange(CollectBackAgain(other));
    }
    if (rows.empty()) rows = first_;
    engine_.GoRecord(before);
    return rows;
  }

 private:
  std::string Key(const std::string& text) const { return GeneratedListKey(text, request_.searchOn); }
  long Limit() const { return request_.limit; }

  void PositionOn(const std::string& text) {
    if (engine_.HasLoup()) {
      std::string word = text;
      if (engine_.CaseFolding() && !word.empty()) word[0] = ToLowerCE(word[0]);
      engine_.FindWord(word);
      return;
    }
    std::string key = text;
    EncodeKey(key, engine_.Direction() == 0);
    engine_.SeekKey(key);
    engine_.Skip(0);
    engine_.GroupFirst();
  }

  bool Read(ResultRow* row) { return ReadResultRow(engine_, row); }

  bool Passes(const WordPair& pair) const {
    if (filter_.empty()) return true;
    return filter_.find(pair.label.empty() ? std::string(" ") : pair.label) != std::string::npos;
  }

  // From the current record on, the pairs whose headword key is `key` that
  // pass the filter: at most `most`, and only while `room` says so.
  template <typename Room>
  void Collect(const std::string& key, long most, std::vector<ResultRow>* into, Room room) {
    long taken = 0;
    ResultRow row;
    while (taken < most && room() && Read(&row) && Key(row.pair.headword) == key) {
      if (Passes(row.pair)) {
        into->push_back(row);
        ++taken;
      }
      if (engine_.Skip(1) == 0) break;
    }
  }

  bool CollectFirstPhase() {
    const std::string key = Key(request_.text);
    if (key.empty()) return false;
    PositionOn(request_.text);
    ResultRow first;
    if (!Read(&first) || Key(first.pair.headword) != key) return false;
    if (engine_.Direction() == 1) {
      for (char c : TrimRight(TrimLeft(first.pair.label)))
        filter_ += (c == 'A' || c == 'B' || c == 'C' || c == 'P') ? c : ' ';
    }
    first_.push_back(first);
    if (engine_.Skip(1) != 0)
      Collect(key, Limit(), &first_, [this] { return static_cast<long>(first_.size()) < Limit(); });
    return true;
  }

  std::vector<ResultRow> CollectOtherDirection() {
    std::vector<ResultRow> other;
    const long n = static_cast<long>(first_.size());
    const long each = (n + 200) / n;
    for (const ResultRow& row : first_) {
      const std::string key = Key(row.pair.translation);
      if (key.empty()) continue;
      PositionOn(row.pair.translation);
      Collect(key, each, &other, [&] { return static_cast<long>(other.size()) < Limit(); });
    }
    return other;
  }

  std::vector<ResultRow> CollectBackAgain(const std::vector<ResultRow>& other) {
    std::vector<ResultRow> back;
    if (other.empty()) return back;
    const long m = static_cast<long>(other.size());
    const long each = (m + 100) / m;
    long keys = 0;
    std::string previous;
    for (const ResultRow& row : other) {
      const std::string key = Key(row.pair.translation);
      if (key.empty() || key == previous) continue;
      previous = key;
      if (keys++ >= Limit() / 3) break;
      PositionOn(row.pair.translation + " ");
      Collect(key, each, &back,
              [&] { return static_cast<long>(first_.size() + back.size()) < Limit(); });
    }
    return back;
  }

  // Phase 1 as found, the separator, then the related pairs in order.
  std::vector<ResultRow> Arrange(const std::vector<ResultRow>& back) const {
    std::set<long> shown;
    for (const ResultRow& row : first_) shown.insert(row.record);
    std::vector<SortEntry> entries;
    long previousRecord = -1;
    for (size_t i = 0; i < back.size(); ++i) {
      if (back[i].record == previousRecord) continue;
      previousRecord = back[i].record;
      if (shown.count(back[i].record)) continue;
      entries.push_back(SortEntryOf(back[i], engine_.Direction(), static_cast<int>(i)));
    }
    SortResults(entries, request_.sortLength);
    std::vector<ResultRow> rows = first_;
    const SortEntry* before = nullptr;
    for (const SortEntry& entry : entries) {
      if (before && before->first == entry.first) continue;
      if (!before) rows.push_back(ResultRow{WordPair{" ", " ", " ", " "}, 0});
      rows.push_back(back[entry.index]);
      before = &entry;
    }
    return rows;
  }

  CDictEngine& engine_;
  const GeneratedListRequest& request_;
  std::string filter_;
  std::vector<ResultRow> first_;
};

}  // namespace

std::vector<ResultRow> BuildGeneratedRows(CDictEngine& engine, const GeneratedListRequest& request) {
  if (!engine.IsOpen() || request.limit < 1) return {};
  return GeneratedListBuilder(engine, request).Build();
}

}  // namespace vokra
