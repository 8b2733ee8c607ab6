// Editing helpers of the word list: a new pair after the current one, and
// two entries with the same headword exchanging their places.
#include "dictionary/set/dict_engine.h"
#include "text/case_tables.h"
#include "text/text_helpers.h"

namespace vokra {

namespace {

constexpr char kOrderInserted = static_cast<char>(172);

// Headwords of one homograph group compare by their cores: first letter
// lowered, cut before "(" and "/", at most 20 characters, no trailing blanks.
std::string ComparableCore(std::string headword) {
  if (!headword.empty()) headword[0] = ToLowerCE(headword[0]);
  std::string core = CoreOf(headword);
  if (core.size() > 20) core.resize(20);
  return TrimRight(core);
}

}  // namespace

int CDictEngine::InsertPairAfter(bool keepRest, const std::string& headword) {
  if (!IsOpen()) return kNoSetOpen;
  WordPair pair;
  ReadPair(&pair);
  if (headword == "\x01")
    pair.headword.clear();
  else if (!headword.empty())
    pair.headword = headword;
  if (!keepRest) pair.translation.clear(), pair.type.clear(), pair.label.clear();
  EncodedPair encoded;
  if (int rc = EncodePair(pair.headword, pair.translation, &encoded); rc != 0) return rc;
  if (int rc = AppendRecord(main_, {}); rc != 0) return rc;
  int rc = WritePair(pair.headword, pair.translation, pair.type, pair.label);
  if (rc == 0 && continuation_.isOpen() && cind_.valid())
    rc = LockedWrite(main_, [&] { return cind_.assign(std::string(1, kOrderInserted)); });
  if (rc != 0) DeletePair();
  group_.reset();
  return rc;
}

int CDictEngine::SwapPairs(long recordA, long recordB) {
  if (!IsOpen()) return 0;
  const long count = main_.recCount();
  if (recordA < 1 || recordB < 1 || recordA > count || recordB > count) return 0;
  SwapEntry a{recordA, {}, {}, {}}, b{recordB, {}, {}, {}};
  for (SwapEntry* e : {&a, &b}) {
    main_.go(e->record);
    ReadPair(&e->pair);
    e->order = cind_.valid() ? std::string(cind_.str()) : std::string();
    e->capitals = loup_.valid() ? std::string(loup_.str()) : std::string();
  }
  const bool same = continuation_.isOpen()
                        ? ComparableCore(a.pair.headword) == ComparableCore(b.pair.headword)
                        : a.pair.headword == b.pair.headword;
  if (!same) return 0;
  // B takes A's entry, then A takes B's; when a write fails, what was
  // already written is put back.
  int rc = PutEntry(b.record, a);
  if (rc == 0) {
    rc = PutEntry(a.record, b);
    if (rc != 0) PutEntry(a.record, a);
  }
  if (rc != 0) PutEntry(b.record, b);
  group_.reset();
  return rc == 0 ? 1 : rc;
}

// In direction 1 with a continuation table only the order byte moves; in
// direction 0 the order and capitals bytes and the pair; without a
// continuation table the pair.
int CDictEngine::PutEntry(long record, const SwapEntry& from) {
  if (int rc = main_.go(record); rc != 0) return rc;
  if (continuation_.isOpen()) {
    const bool orderOnly = direction_ == 1;
    const int rc = LockedWrite(main_, [&] {
      if (cind_.valid()) cind_.assign(from.order);
      if (!orderOnly && loup_.valid()) loup_.assign(from.capitals);
      return 0;
    });
    if (rc != 0 || orderOnly) return rc;
  }
  return WritePair(from.pair.headword, from.pair.translation, from.pair.type, from.pair.label);
}

}  // namespace vokra
