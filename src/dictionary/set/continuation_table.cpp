#include "dictionary/set/continuation_table.h"

#include <cstdio>

#include "text/text_helpers.h"

namespace vokra {

int ContinuationTable::open(DbContext& context, const std::string& path) {
  close();
  int rc = table_.open(context, path);
  if (rc != 0) return rc;
  part_ = DbField(table_, "PART");
  if (!part_.valid()) {
    table_.close();
    return kErrStructure;
  }
  table_.optimize(true);  // rests are read often; locked writes refresh the buffer
  return 0;
}

void ContinuationTable::close() {
  holdTexts(false);
  if (table_.isOpen()) {
    table_.flush();
    table_.close();
  }
  part_ = DbField();
}

int ContinuationTable::partWidth() const { return part_.valid() ? part_.len() : 0; }

std::string ContinuationTable::partText(long record) {
  if (!isOpen() || record < 1 || table_.go(record) != 0) return {};
  return std::string(part_.str(), static_cast<size_t>(partWidth()) < 256 ? partWidth() : 256);
}

namespace {

// The chunk at position p (1-based index of its first text byte) of a
// record's PART text; empty when the length byte names no chunk that fits.
std::string_view ChunkAt(std::string_view text, int position) {
  const int width = static_cast<int>(text.size());
  if (position >= width) return {};
  const int length = static_cast<unsigned char>(text[position - 1]) - 32;
  if (length <= 0 || length > width - 1 || position + length > width) return {};
  return text.substr(static_cast<size_t>(position), static_cast<size_t>(length));
}

}  // namespace

std::string ContinuationTable::rest(long record, int position) {
  if (record <= 0 || position < 1) return {};
  if (!holding_) return std::string(ChunkAt(partText(record), position));  // empty: no such record
  if (static_cast<size_t>(record) >= held_.size()) held_.resize(static_cast<size_t>(record) + 1);
  std::optional<std::string>& text = held_[static_cast<size_t>(record)];
  if (!text) text = partText(record);
  std::string_view chunk = ChunkAt(*text, position);
  if (chunk.empty()) {
    // Another process may have added the chunk to the record since it was read.
    text = partText(record);
    chunk = ChunkAt(*text, position);
  }
  return std::string(chunk);
}

void ContinuationTable::holdTexts(bool on) {
  holding_ = on;
  held_.clear();
}

std::string ChunkText(const std::string& rest) {
  std::string chunk(1, static_cast<char>(32 + rest.size()));
  return chunk + rest;
}

size_t ChunkPlaceInText(std::string_view text, std::string_view chunk, size_t width) {
  if (const size_t at = text.find(chunk); at != std::string_view::npos) return at;
  return text.size() + chunk.size() > width ? std::string_view::npos : text.size();
}

long ParseCounter(const std::string& text) {
  std::string head = text.substr(0, 10);
  size_t i = head.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  bool negative = false;
  if (head[i] == '-' || head[i] == '+') negative = head[i++] == '-';
  long value = 0;
  for (; i < head.size() && head[i] >= '0' && head[i] <= '9'; ++i) value = value * 10 + (head[i] - '0');
  return negative ? -value : value;
}

std::string CounterText(long value, const std::string& old, size_t width, size_t reservedFrom) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%ld", value);
  std::string text = digits;
  const size_t keepFrom = reservedFrom < width ? reservedFrom : width;
  if (text.size() > keepFrom) text.resize(keepFrom);
  text.resize(keepFrom, ' ');
  if (old.size() > keepFrom) text += old.substr(keepFrom, width - keepFrom);
  text.resize(width, ' ');
  return text;
}

long ContinuationTable::counter() { return ParseCounter(partText(1)); }

int ContinuationTable::addToCounter(long delta) {
  held_.clear();
  if (!isOpen() || table_.go(1) != 0) return kErrStructure;
  return LockedWrite(table_, [&] {
    // Read again under the lock: another process may have changed it.
    std::string old = partText(1);
    return part_.assign(CounterText(ParseCounter(old) + delta, old, partWidth(), kReservedFrom));
  });
}

int ContinuationTable::appendPart(const std::string& text, long* record) {
  held_.clear();
  int rc = AppendRecord(table_, [&] { return part_.assign(text); });
  if (rc == 0) *record = table_.recNo();
  return rc;
}

int ContinuationTable::placeChunk(const std::string& chunk, long currentRecord,
                                  int currentPosition, long* record, int* offset) {
  held_.clear();
  if (!isOpen()) return kErrStructure;
  const size_t width = static_cast<size_t>(partWidth());
  if (chunk.size() > width) return kPairTooLong;
  // The record already names this very chunk: nothing to do.
  if (currentRecord > 0 && currentRecord <= recordCount() && currentPosition >= 1) {
    std::string text = partText(currentRecord);
    const size_t at = static_cast<size_t>(currentPosition - 1);
    if (at + chunk.size() <= text.size() && text.compare(at, chunk.size(), chunk) == 0) {
      *record = currentRecord;
      *offset = currentPosition - 1;
      return 0;
    }
  }
  // Chunks go into the last record; a table with only its header first gets
  // two blank records.
  long last = recordCount();
  if (last <= 1) {
    while (last < 3) {
      long added = 0;
      if (int rc = appendPart("", &added); rc != 0) return rc;
      last = recordCount();
    }
  }
  if (last > kMaxRecord) return kContinuationFull;
  if (table_.go(last) != 0) return kErrStructure;
  int found = -1;
  bool appendNew = false;
  int rc = LockedWrite(table_, [&] {
    // Read under the lock, so that two writers never extend the same text.
    const std::string text = TrimRight(partText(last));
    const size_t at = ChunkPlaceInText(text, chunk, width);
    if (at == std::string::npos) {
      appendNew = true;
      return 0;
    }
    found = static_cast<int>(at);
    return at < text.size() ? 0 : part_.assign(text + chunk);
  });
  if (rc != 0) return rc;
  if (!appendNew) {
    *record = last;
    *offset = found;
    return 0;
  }
  if (recordCount() >= kMaxRecord) return kContinuationFull;
  long added = 0;
  if (int rc2 = appendPart(chunk, &added); rc2 != 0) return rc2;
  if (added > kMaxRecord) return kContinuationFull;  // appended by a race; never pointed at
  *record = added;
  *offset = 0;
  return 0;
}

}  // namespace vokra
