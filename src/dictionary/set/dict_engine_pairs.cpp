// Reading and writing the word pair of the current record.
//
// A side's text is stored as alphabet codes: the head in its column (ANGL or
// CSKY, first letter lower case) and, when the text is longer than 20
// characters or holds a "(", the rest as a chunk of the continuation table
// pointed at by RSTA/POZA (RSTC/POZC). LOUP says which sides start with a
// capital: "1" the foreign side, "2" the Czech side, "3" both.
#include "dictionary/set/dict_engine.h"
#include "text/alphabet.h"
#include "text/case_tables.h"
#include "text/language.h"
#include "text/text_helpers.h"

namespace vokra {

namespace {

constexpr size_t kSplitWidth = 20;
constexpr size_t kSideLimit = 254;
constexpr size_t kChunkTextLimit = 221;
constexpr char kOrderLast = static_cast<char>(174);

std::string Trim(const std::string& text) { return TrimLeft(TrimRight(text)); }

// Replaces *to with text in its own storage (cheaper than assign, which
// allows for text overlapping *to).
void Store(std::string_view text, std::string* to) {
  to->clear();
  to->append(text.data(), text.size());
}

// Head and tail of an encoded side text (see the file comment). width: how
// much the head column holds (20 in delivered sets).
void SplitSide(const std::string& text, size_t width, std::string* head, std::string* tail) {
  const size_t paren = text.find('(');
  size_t cut;
  if (text.size() > width - 1)
    cut = paren != std::string::npos && paren <= width - 1 ? paren : width;
  else
    cut = paren != std::string::npos ? paren : text.size();
  *head = text.substr(0, cut);
  *tail = TrimRight(text.substr(cut));
}

}  // namespace

int CDictEngine::ColumnWidth(const DbField& field) const { return field.valid() ? field.len() : 0; }

// The stored side with its rest joined as it was split: a rest starting with
// "(" follows the trimmed head after one blank; any other rest continues the
// full-width head directly.
// The stored head with the rest its pointer names joined as a pair read
// joins it, into *text, whose storage is reused (one word-list row after
// another allocates nothing). True when the pointer named a chunk, so that
// the text depends on the continuation table.
bool CDictEngine::JoinRestInto(std::string_view head, std::string_view pointer, char position,
                               std::string* text) {
  Store(head, text);
  if (!continuation_.isOpen() || pointer.empty()) return false;
  const long record = DecodeNumber2(pointer);
  if (record <= 0) return false;
  const std::string rest = continuation_.rest(record, DecodePosition1(position));
  if (rest.empty()) return true;
  if (rest[0] == '(') {
    text->resize(text->find_last_not_of(' ') + 1);  // npos + 1 == 0: all blanks
    if (!text->empty()) *text += ' ';
  } else {
    text->resize(std::min(kSplitWidth, text->size()));
  }
  text->append(rest);
  return true;
}

// One side of the current record as stored (alphabet codes), its rest
// joined; true when it names a continuation chunk.
bool CDictEngine::StoredSideWithRest(DbField& column, DbField& pointer, DbField& position,
                                     std::string* text) {
  if (!column.valid()) {
    text->clear();
    return false;
  }
  if (!pointer.valid() || !position.valid()) {
    Store(column.view(), text);
    return false;
  }
  const std::string_view positionText = position.view();
  return JoinRestInto(column.view(), pointer.view(), positionText.empty() ? '\0' : positionText[0], text);
}

// The current record's texts, foreign side and home side, each only when
// asked for; true when none of them names a continuation chunk.
bool CDictEngine::DecodePair(std::string* foreign, std::string* home, std::string* type,
                             std::string* label) {
  char flag = 0;
  if (loup_.valid()) {
    const std::string_view loup = loup_.view();
    if (!loup.empty()) flag = loup[0];
  }
  bool chunks = false;
  if (foreign) {
    chunks |= StoredSideWithRest(angl_, rsta_, poza_, foreign);
    DecodeKey(*foreign, true);
    std::string& a = *foreign;
    if ((flag == '1' || flag == '3') && !a.empty() && IsLowerCE(a[0])) a[0] = ToUpperCE(a[0]);
  }
  if (home) {
    chunks |= StoredSideWithRest(csky_, rstc_, pozc_, home);
    DecodeKey(*home, false);
    std::string& c = *home;
    if ((flag == '2' || flag == '3') && !c.empty() && IsLowerCE(c[0])) c[0] = ToUpperCE(c[0]);
  }
  if (type) Store(type_.valid() ? type_.view() : std::string_view(), type);
  if (label) Store(clen_.valid() ? clen_.view() : std::string_view(), label);
  return !chunks;
}

bool CDictEngine::ReadPair(std::string* headword, std::string* translation, std::string* type,
                           std::string* label) {
  if (!IsOpen() || main_.eof() || main_.recNo() < 1) return false;
  std::string* foreign = direction_ == 1 ? translation : headword;
  std::string* home = direction_ == 1 ? headword : translation;
  const long record = main_.recNo();
  const std::string& bytes = main_.record();
  const int language = LanguageNumber();
  const DecodedPair* pair = pairCache_.find(record, bytes, language);
  if (!pair && foreign && home && type && label) {
    // A whole row: decoded into the cache, kept when it stands on its own.
    DecodedPair& slot = pairCache_.slotFor(record);
    if (DecodePair(&slot.foreign, &slot.home, &slot.type, &slot.label)) pairCache_.keep(record, bytes, language);
    pair = &slot;
  }
  if (!pair) {
    // Only some texts (a lookup reads headwords): just those.
    DecodePair(foreign, home, type, label);
    return true;
  }
  if (foreign) Store(pair->foreign, foreign);
  if (home) Store(pair->home, home);
  if (type) Store(pair->type, type);
  if (label) Store(pair->label, label);
  return true;
}

bool CDictEngine::ReadPair(WordPair* pair) {
  return ReadPair(&pair->headword, &pair->translation, &pair->type, &pair->label);
}

// Places a side's rest in the continuation table (or keeps the chunk the
// record already names) and gives the pointer texts; a side without a rest
// points nowhere.
int CDictEngine::WriteRest(const std::string& rest, DbField& pointer, DbField& position,
                           std::string* pointerText, std::string* positionText) {
  if (rest.empty()) {
    *pointerText = EncodeNumber2(0);
    *positionText = std::string(1, ' ');
    return 0;
  }
  const long currentRecord = pointer.valid() ? DecodeNumber2(pointer.str()) : 0;
  const int currentPosition = position.valid() ? DecodePosition1(position.str()[0]) : 0;
  long record = 0;
  int offset = 0;
  int rc = continuation_.placeChunk(ChunkText(rest), currentRecord, currentPosition, &record, &offset);
  if (rc != 0) return rc;
  *pointerText = EncodeNumber2(record);
  *positionText = std::string(1, static_cast<char>(offset + 32));
  return 0;
}

int CDictEngine::EncodePair(const std::string& headword, const std::string& translation,
                            EncodedPair* out) const {
  std::string a = TrimRight(direction_ == 1 ? translation : headword);
  std::string c = TrimRight(direction_ == 1 ? headword : translation);
  std::string flag;
  if (loup_.valid()) {
    if (!a.empty() && IsUpperCE(a[0])) {
      a[0] = ToLowerCE(a[0]);
      flag = "1";
    }
    if (!c.empty() && IsUpperCE(c[0])) {
      LowerInitial(c, false);
      flag = flag == "1" ? "3" : "2";
    }
    if (flag.empty()) flag = " ";
  }
  if (a.size() > kSideLimit) a.resize(kSideLimit);
  if (c.size() > kSideLimit) c.resize(kSideLimit);
  // Leading blanks carry nothing and would shift the split.
  a = TrimLeft(a);
  c = TrimLeft(c);
  EncodeKey(a, true);
  EncodeKey(c, false);

  if (continuation_.isOpen()) {
    // Refuse before anything is written when a tail cannot be one chunk.
    for (const std::string* side : {&a, &c}) {
      const DbField& column = side == &a ? angl_ : csky_;
      std::string head, tail;
      SplitSide(*side, std::min<size_t>(kSplitWidth, ColumnWidth(column)), &head, &tail);
      if (tail.size() > kChunkTextLimit ||
          tail.size() + 1 > static_cast<size_t>(continuation_.partWidth()))
        return kPairTooLong;
    }
  }
  out->foreign = std::move(a);
  out->home = std::move(c);
  out->capitals = std::move(flag);
  return 0;
}

int CDictEngine::SplitForStorage(const std::string& headword, const std::string& translation,
                                 StoredPair* out) const {
  EncodedPair encoded;
  if (int rc = EncodePair(headword, translation, &encoded); rc != 0) return rc;
  out->capitals = std::move(encoded.capitals);
  if (!continuation_.isOpen()) {
    // Without a continuation table a text must fit its column: it is
    // refused rather than cut.
    if (TrimRight(encoded.foreign).size() > static_cast<size_t>(angl_.len()) ||
        TrimRight(encoded.home).size() > static_cast<size_t>(csky_.len()))
      return kPairTooLong;
    out->foreignHead = std::move(encoded.foreign);
    out->homeHead = std::move(encoded.home);
    out->foreignRest.clear();
    out->homeRest.clear();
    return 0;
  }
  SplitSide(encoded.foreign, std::min<size_t>(kSplitWidth, ColumnWidth(angl_)), &out->foreignHead,
            &out->foreignRest);
  SplitSide(encoded.home, std::min<size_t>(kSplitWidth, ColumnWidth(csky_)), &out->homeHead, &out->homeRest);
  out->foreignHead = TrimLeft(out->foreignHead);
  out->homeHead = TrimLeft(out->homeHead);
  return 0;
}

int CDictEngine::WritePair(const std::string& headword, const std::string& translation,
                           const std::string& type, const std::string& label) {
  if (!IsOpen()) return kNoSetOpen;
  const long record = main_.recNo();
  if (main_.eof() || record < 1 || record > main_.recCount()) return kErrStructure;
  StoredPair stored;
  if (int rc = SplitForStorage(headword, translation, &stored); rc != 0) return rc;

  return LockedWrite(main_, [&]() -> int {
    // Read the record again under the lock.
    if (int rc = main_.go(record); rc != 0) return rc;
    bool goLast = false;
    if (direction_ == 1 && continuation_.isOpen()) {
      std::string storedHeadword;
      ReadPair(&storedHeadword, nullptr, nullptr, nullptr);
      goLast = Trim(storedHeadword) != Trim(headword);
    }
    if (continuation_.isOpen()) {
      std::string pointA, posA, pointC, posC;
      if (int rc = WriteRest(stored.foreignRest, rsta_, poza_, &pointA, &posA); rc != 0) return rc;
      if (int rc = WriteRest(stored.homeRest, rstc_, pozc_, &pointC, &posC); rc != 0) return rc;
      // Placing chunks moved nothing in the main table, but be sure.
      if (main_.recNo() != record) main_.go(record);
      rsta_.assign(pointA), poza_.assign(posA);
      rstc_.assign(pointC), pozc_.assign(posC);
      if (goLast && cind_.valid()) cind_.assign(std::string(1, kOrderLast));
    }
    // A table that refuses the change (read-only) fails the write; a text
    // cut at its column (-1) cannot happen here.
    if (int rc = angl_.assign(stored.foreignHead); rc < -1) return rc;
    if (int rc = csky_.assign(stored.homeHead); rc < -1) return rc;
    if (loup_.valid()) loup_.assign(stored.capitals);
    if (type_.valid()) type_.assign(type);
    if (labelEnabled_ && clen_.valid()) clen_.assign(label);
    return 0;
  });
}

int CDictEngine::DeletePair() {
  if (!IsOpen() || main_.eof() || main_.recNo() < 1) return kNoSetOpen;
  if (main_.deleted()) return 0;
  const long record = main_.recNo();
  if (int rc = LockedWrite(main_, [&] { return main_.deleteRecord(); }); rc != 0) return rc;
  // The counter follows the mark; a mark the counter cannot follow is undone.
  if (int rc = AdjustDeletedCount(1); rc != 0) {
    if (main_.go(record) == 0) LockedWrite(main_, [&] { return main_.recall(); });
    return rc;
  }
  return 0;
}

bool CDictEngine::UndeletePair(long recordNumber) { return RecallPair(recordNumber) == 0; }

int CDictEngine::RecallPair(long recordNumber) {
  if (!IsOpen()) return kNoSetOpen;
  if (recordNumber < 1 || recordNumber > main_.recCount()) return kNoSuchRecord;
  if (int rc = main_.go(recordNumber); rc != 0) return rc < 0 ? rc : kNoSuchRecord;
  if (!main_.deleted()) return 0;
  if (int rc = LockedWrite(main_, [&] { return main_.recall(); }); rc != 0) return rc;
  if (int rc = AdjustDeletedCount(-1); rc != 0) {
    if (main_.go(recordNumber) == 0) LockedWrite(main_, [&] { return main_.deleteRecord(); });
    return rc;
  }
  return 0;
}

}  // namespace vokra
