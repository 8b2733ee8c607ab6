// Turning a typed word into a position in the open set: the index key, the
// capital class that tells apart entries differing only in their first
// letter's case, language spelling variants, words longer than the headword
// column, and the similar-word fallback over shorter prefixes.
#include "dictionary/set/dict_engine.h"
#include "dictionary/set/spelling_variant.h"
#include "text/alphabet.h"
#include "text/case_tables.h"
#include "text/text_helpers.h"

namespace vokra {

namespace {

bool BeginsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

// "1" (foreign headwords) or "2" (Czech headwords) when text starts with a
// capital, which is then lowered as the stored headwords are; else 0.
char CDictEngine::CapitalClassOf(std::string& text) const {
  if (text.empty() || !IsUpperCE(text[0])) return 0;
  LowerInitial(text, ForeignHeadwords());
  return direction_ == 0 ? '1' : '2';
}

// The current record's headword column without its padding (valid until
// the table moves).
std::string_view CDictEngine::StoredHeadwordColumn() {
  DbField& column = direction_ == 0 ? angl_ : csky_;
  if (!column.valid()) return {};
  const std::string_view text = column.view();
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

int CDictEngine::SeekKey(const std::string& key) {
  if (!IsOpen()) return kSeekEof;
  const int found = main_.seek(key);
  if (direction_ == 1 || found == kSeekFound) return found;
  std::string text = key;
  DecodeKey(text, true);
  std::string variant;
  if (!SpellingVariant(text, languageNumber_, &variant)) return found;
  EncodeKey(variant, true);
  const size_t width = static_cast<size_t>(ColumnWidth(angl_));
  if (width > 0 && variant.size() > width) variant = TrimRight(variant.substr(0, width));
  return main_.seek(variant);
}

void CDictEngine::FindWord(const std::string& input) {
  if (!IsOpen()) return;
  std::string text = input;
  const char wanted = loup_.valid() ? CapitalClassOf(text) : 0;
  std::string key = text;
  EncodeKey(key, ForeignHeadwords());
  const size_t width = static_cast<size_t>(ColumnWidth(direction_ == 0 ? angl_ : csky_));
  std::string head = key, overflow;
  if (width > 0 && key.size() > width) {
    head = TrimRight(key.substr(0, width));
    overflow = key.substr(width);
  }
  const int found = SeekKey(head);
  int budget = stepLimit_ + 1;
  if (limitActive_ && stepLimit_ == 0) budget = 0;
  // One step of a forward walk: false when the walk must end.
  auto step = [&] {
    if (limitActive_) {
      if (budget <= 0) return false;
      --budget;
    }
    const long before = main_.recNo();
    Skip(1);
    return main_.recNo() != before;
  };

  if (overflow.empty() || found != kSeekFound) {
    LeaveDeleted();
    GroupFirst();
    if (!loup_.valid() || found != kSeekFound) return;
    // Entries sharing the key: the first whose capital class is the wanted one.
    const long fallback = main_.recNo();
    long result = 0;
    if (BeginsWith(StoredHeadwordColumn(), head)) {
      do {
        std::string headword;
        ReadPair(&headword, nullptr, nullptr, nullptr);
        const char cls = CapitalClassOf(headword);
        const bool prefix = BeginsWith(StoredHeadwordColumn(), key);
        if (prefix && cls == wanted) {
          result = main_.recNo();
          break;
        }
        if (!prefix) break;
      } while (step());
    }
    const long target = result ? result : fallback;
    GroupFirst();
    if (target >= 1) GoRecordInGroup(target);
    return;
  }

  // A text longer than the column: compare the full texts of the records
  // whose column holds its first `width` characters.
  if (StoredHeadwordColumn() != head) {
    LeaveDeleted();
    GroupFirst();
    return;
  }
  const long start = main_.recNo();
  long equal = 0, begins = 0;
  do {
    if (StoredHeadwordColumn() != head) break;
    if (!main_.deleted()) {
      std::string headword;
      ReadPair(&headword, nullptr, nullptr, nullptr);
      const char cls = CapitalClassOf(headword);
      std::string encoded = TrimRight(headword);
      EncodeKey(encoded, ForeignHeadwords());
      const bool classOk = !loup_.valid() || cls == wanted;
      if (classOk && encoded == key) {
        equal = main_.recNo();
        break;
      }
      if (classOk && !begins && BeginsWith(encoded, key)) begins = main_.recNo();
    }
  } while (step());
  const long target = equal ? equal : begins;
  if (!target) main_.go(start);
  GroupFirst();
  if (target) GoRecordInGroup(target);
  LeaveDeleted();
}

int CDictEngine::FindTyped(const std::string& text) {
  if (!IsOpen() || text.empty()) return 0;
  const bool foreign = ForeignHeadwords();
  const bool folding = CaseFolding();
  auto encode = [foreign](std::string s) {
    EncodeKey(s, foreign);
    return s;
  };
  auto decode = [foreign](std::string s) {
    DecodeKey(s, foreign);
    return s;
  };

  // Candidates: as typed (R), fully lowered (Q), lowered but for the first
  // letter (P), and the one shortened last (D).
  std::string r = text, q = text, p = text;
  if (IsUpperLang(text[0], foreign)) {
    q = ToLowerCE(text);
    p = q;
    p[0] = text[0];
  }
  if (folding) r[0] = ToLowerCE(r[0]);
  const std::string d = folding ? q : r;
  std::string R = encode(r), Q = encode(q), P = encode(p);
  const std::string D = encode(d);

  int mode = 0;
  long typedLength = -1;
  long budget = static_cast<long>(R.size());
  size_t matched = 0;
  bool found = false;
  std::string lastHeadword;

  // Whether the headword read begins with the typed key S (or with the typed
  // text cut before "(" and "/").
  auto compare = [&](const std::string& headword, const std::string& S, const std::string& A) {
    const std::string B = TrimRight(encode(headword));
    if (!S.empty() && BeginsWith(B, S)) {
      matched = S.size();
      return true;
    }
    const std::string S2 = TrimRight(encode(std::string(BeforeNoteOrAlternative(A, LeadingSlash::Kept))));
    if (!S2.empty() && BeginsWith(B, S2)) {
      matched = B.size();
      return true;
    }
    return false;
  };

  while (!R.empty()) {
    std::string A = decode(R);
    for (int attempt = 0; attempt < 2 && !found; ++attempt) {
      FindWord(A);
      const std::string S = TrimRight(R);
      if (typedLength < 0) typedLength = static_cast<long>(S.size());
      std::string headword;
      ReadPair(&headword, nullptr, nullptr, nullptr);
      lastHeadword = headword;
      found = compare(folding ? ToLowerCE(headword) : headword, S, A);
      if (!found && folding && !headword.empty()) {
        headword[0] = ToLowerCE(headword[0]);
        found = compare(headword, S, A);
      }
      if (found || attempt > 0) break;
      std::string variant;
      if (!SpellingVariant(A, languageNumber_, &variant)) break;
      A = variant;
      R = encode(variant);
      typedLength = -1;
    }
    if (found) break;
    if (!lastHeadword.empty() && IsUpperLang(lastHeadword[0], foreign) && mode != 1)
      Q = encode(ToLowerCE(decode(R)));
    if (!Q.empty() && mode != 3) {
      if (P.empty()) {
        mode = 1;
        R = Q;
        Q.clear();
      } else {
        R = P;
        P.clear();
      }
      continue;
    }
    if (mode == 1) {
      mode = 3;
      R = D;
      if (limitActive_) budget = stepLimit_;
    }
    if (limitActive_ && loup_.valid() && stepLimit_ != 0) {
      if (budget <= 0) break;
      --budget;
    }
    R.pop_back();
  }
  if (R.empty()) {
    FindWord(text);
    return 0;
  }
  return matched > 0 && static_cast<long>(matched) == typedLength ? 1 : 0;
}

}  // namespace vokra
