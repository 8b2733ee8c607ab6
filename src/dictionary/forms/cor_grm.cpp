#include "dictionary/forms/cor_grm.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "dictionary/forms/line_reader.h"
#include "platform/folders.h"

namespace vokra {
namespace {

std::string_view TrimBlanks(std::string_view text) {
  std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(' ') + 1 - begin);
}

std::string_view CutField(std::string_view text) {
  return text.substr(0, std::min(text.size(), CCorGrm::kMaxFieldText));
}

// A zero-terminated field of a record as text.
std::string_view FieldText(const unsigned char* record, std::size_t offset) {
  const char* field = reinterpret_cast<const char*>(record + offset);
  return std::string_view(field, strnlen(field, CCorGrm::kFieldSize));
}

void FillRecord(unsigned char* record, std::string_view key, std::string_view value) {
  std::memset(record, 0, CCorGrm::kRecordSize);
  if (!key.empty()) std::memcpy(record + CCorGrm::kKeyOffset, key.data(), key.size());
  if (!value.empty()) std::memcpy(record + CCorGrm::kValueOffset, value.data(), value.size());
}

bool Exists(const std::string& path) { return FindFileNoCase(path).has_value(); }

std::string Resolved(const std::string& path) { return ResolveFileNoCase(path).string(); }

}  // namespace

CCorGrm::CCorGrm() : CRecordStore(kRecordSize) {}

CCorGrm::~CCorGrm() { CloseGrammar(); }

int CCorGrm::CompareRecords(const unsigned char* a, const unsigned char* b) const {
  return std::strncmp(reinterpret_cast<const char*>(a + kKeyOffset),
                      reinterpret_cast<const char*>(b + kKeyOffset), kFieldSize);
}

namespace {

// Key and value of a line as views into it.
void SplitLineViews(std::string_view line, std::string_view* key, std::string_view* value) {
  std::size_t slash = line.find('\\');
  std::string_view k = slash == std::string_view::npos ? line : line.substr(0, slash);
  std::string_view v = slash == std::string_view::npos ? std::string_view() : line.substr(slash + 1);
  *key = CutField(TrimBlanks(k));
  *value = CutField(TrimBlanks(v));
}

// The number of lines that give a record (a first, cheap pass over the file
// lets the list be sized once).
std::size_t CountKeyLines(const std::filesystem::path& path) {
  LineReader reader;
  if (!reader.Open(path)) return 0;
  std::size_t count = 0;
  std::string_view line, key, value;
  while (reader.Next(&line)) {
    SplitLineViews(line, &key, &value);
    if (!key.empty()) ++count;
  }
  return count;
}

}  // namespace

void CCorGrm::SplitLine(std::string_view line, std::string* key, std::string* value) {
  std::string_view k, v;
  SplitLineViews(line, &k, &v);
  *key = k;
  *value = v;
}

bool CCorGrm::OpenGrammar(DbContext& context, const std::string& tablePath,
                          const std::string& indexPath) {
  CloseGrammar();
  damagedTable_.clear();
  // A missing table is no error: the text source takes over.
  if (!Exists(tablePath) || !Exists(indexPath)) return false;
  // The list is only ever read; opening read-only also works on files the
  // user may not write. An engine error here is the grammar table's own,
  // said by DamagedTable(), not the dictionary's message box.
  const bool wasReadOnly = context.readOnly;
  context.readOnly = true;
  std::string failing = Resolved(tablePath);
  bool ok = OpenedQuietly(context, table_.open(context, failing));
  if (ok) ok = OpenedQuietly(context, index_.open(table_, failing = Resolved(indexPath)));
  context.readOnly = wasReadOnly;
  if (ok) {
    failing = Resolved(tablePath);
    orig_ = DbField(table_, "ORIG");
    gram_ = DbField(table_, "GRAM");
    sound_ = DbField(table_, "SOUND");
    DbTag first = DbTag::first(table_);
    ok = orig_.valid() && gram_.valid() && !first.empty();
    if (ok) table_.tagSelect(first);
  }
  if (!ok) {
    CloseGrammar();
    damagedTable_ = failing;
  }
  return ok;
}

bool CCorGrm::AppendLine(std::string_view line) {
  std::string_view key, value;
  SplitLineViews(line, &key, &value);
  // A line with no key (an empty line) can never be looked up.
  if (key.empty()) return true;
  unsigned char record[kRecordSize];
  FillRecord(record, key, value);
  return AppendStamped(record);
}

// The text source is normally written in key order already; checking that
// first spares the sort. Otherwise the records are ordered through a table
// of (first eight key bytes, position) pairs, which sorts far faster than
// moving 106-byte records, and then moved once each into their places.
void CCorGrm::SortLoaded() {
  const std::size_t count = Count();
  std::size_t i = 2;
  while (i <= count && CompareRecords(At(i - 1), At(i)) <= 0) ++i;
  if (i > count) return;

  struct Entry {
    std::uint64_t prefix;  // big-endian: compares like the bytes
    std::size_t from;      // 1-based position of the record that belongs here
  };
  std::vector<Entry> order;
  try {
    order.reserve(count);
  } catch (const std::bad_alloc&) {
    SortQuick();
    return;
  }
  for (std::size_t p = 1; p <= count; ++p) {
    const unsigned char* key = At(p) + kKeyOffset;
    std::uint64_t prefix = 0;
    for (std::size_t b = 0; b < 8; ++b) prefix = (prefix << 8) | key[b];
    order.push_back({prefix, p});
  }
  std::sort(order.begin(), order.end(), [&](const Entry& a, const Entry& b) {
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    return CompareRecords(At(a.from), At(b.from)) < 0;
  });
  // Apply the permutation cycle by cycle; a placed entry points at itself.
  unsigned char held[kRecordSize];
  for (std::size_t start = 1; start <= count; ++start) {
    if (order[start - 1].from == start) continue;
    std::memcpy(held, At(start), kRecordSize);
    std::size_t at = start;
    for (;;) {
      const std::size_t from = order[at - 1].from;
      order[at - 1].from = at;
      if (from == start) {
        std::memcpy(At(at), held, kRecordSize);
        break;
      }
      std::memcpy(At(at), At(from), kRecordSize);
      at = from;
    }
  }
  SetModified(true);
}

bool CCorGrm::LoadGrammarText(const std::string& path) {
  CloseGrammar();
  abort_.store(false);
  LineReader reader;
  auto found = FindFileNoCase(path);
  if (!found || !reader.Open(*found)) return false;
  Reserve(CountKeyLines(*found));  // only a hint: the list still grows if needed
  std::string_view line;
  while (!abort_.load(std::memory_order_relaxed) && reader.Next(&line)) {
    if (!AppendLine(line)) break;  // out of memory: keep what fits
  }
  SortLoaded();
  textLoaded_ = true;
  return true;
}

void CCorGrm::CloseGrammar() {
  orig_ = DbField();
  gram_ = DbField();
  sound_ = DbField();
  index_.close();
  table_.close();
  Clear();
  textLoaded_ = false;
}

int CCorGrm::LookupGrammar(const std::string& word, std::string* value, std::string* label) {
  value->clear();
  label->clear();
  if (table_.isOpen()) {
    int rc = table_.seek(word);
    if (rc != kSeekFound && rc != kSeekAfter) return kGrammarTableMiss;
    std::string orig = orig_.str();
    std::string gram = gram_.str();
    std::string sound = sound_.valid() ? std::string(TrimBlanks(sound_.str())) : std::string();
    if (TrimBlanks(orig) != TrimBlanks(word)) return kGrammarTableMiss;
    *value = gram;
    *label = sound;
    return kGrammarTableHit;
  }
  if (textLoaded_) {
    unsigned char key[kRecordSize];
    FillRecord(key, CutField(word), {});
    std::size_t at = FindFirst(key);
    if (at == 0) return kGrammarTextMiss;
    *value = FieldText(At(at), kValueOffset);
    return kGrammarTextHit;
  }
  return kGrammarNoSource;
}

}  // namespace vokra
