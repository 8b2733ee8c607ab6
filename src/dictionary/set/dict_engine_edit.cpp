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
  if (int rc = AppendRecord(main_, {}); rc != 0) return rc;
  if (headword == "\x01")
    pair.headword.clear();
  else if (!headword.empty())
    pair.headword = headword;
  if (!keepRest) pair.translation.clear(), pair.type.clear(), pair.label.clear();
  int rc = WritePair(pair.headword, pair.translation, pair.type, pair.label);
  if (rc == 0 && continuation_.isOpen() && cind_.valid())
    rc = LockedWrite(main_, [&] { return cind_.assign(std::string(1, kOrderInserted)); });
  group_.reset();
  return rc;
}

int CDictEngine::SwapPairs(long recordA, long recordB) {
  if (!IsOpen()) return 0;
  const long count = main_.recCount();
  if (recordA < 1 || recordB < 1 || recordA > count || recordB > count) return 0;
  struct Entry {
    long record;
    WordPair pair;
    std::string order, capitals;
  } a{recordA, {}, {}, {}}, b{recordB, {}, {}, {}};
  for (Entry* e : {&a, &b}) {
    main_.go(e->record);
    ReadPair(&e->pair);
    e->order = cind_.valid() ? std::string(cind_.str()) : std::string();
    e->capitals = loup_.valid() ? std::string(loup_.str()) : std::string();
  }
  const bool same = continuation_.isOpen()
                        ? ComparableCore(a.pair.headword) == ComparableCore(b.pair.headword)
                        : a.pair.headword == b.pair.headword;
  if (!same) return 0;
  if (direction_ == 1 && continuation_.isOpen()) {
    // Only the order bytes change places.
    for (auto [to, from] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
      main_.go(to->record);
      LockedWrite(main_, [&] { return cind_.valid() ? cind_.assign(from->order) : 0; });
    }
    group_.reset();
    return 1;
  }
  for (auto [to, from] : {std::pair{&b, &a}, std::pair{&a, &b}}) {
    main_.go(to->record);
    if (continuation_.isOpen()) {
      LockedWrite(main_, [&] {
        if (cind_.valid()) cind_.assign(from->order);
        if (loup_.valid()) loup_.assign(from->capitals);
        return 0;
      });
    }
    WritePair(from->pair.headword, from->pair.translation, from->pair.type, from->pair.label);
  }
  group_.reset();
  return 1;
}

}  // namespace vokra
