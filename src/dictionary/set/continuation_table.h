#pragma once
// The continuation table of a dictionary set (ENCZ2.DBF): one column PART of
// up to 222 characters. Record 1 is the header: the deleted-pair counter as
// left-aligned decimal text, blanks, and from index 218 on reserved bytes
// that writers keep unchanged. Every further record packs chunks one after
// another, each a length byte chr(32 + n) followed by n bytes of text (the
// rest of a headword or translation that did not fit its column, still in
// alphabet codes).
//
// A main-table record points at its chunk with a record number in the
// two-byte base-222 code (at most 222 * 222 + 222) and a one-byte position
// chr(31 + p), p being the index of the chunk's first text byte.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/db_table.h"

namespace vokra {

// Results of storing a pair beyond the table layer's codes.
constexpr int kPairTooLong = -301;       // a tail longer than one chunk can hold
constexpr int kContinuationFull = -302;  // no record number left for a new chunk
constexpr int kNoSetOpen = -303;
constexpr int kNoSuchRecord = -304;     // a record number outside the table

class ContinuationTable {
 public:
  static constexpr long kMaxRecord = 222L * 222 + 222;
  static constexpr size_t kReservedFrom = 218;

  // 0 or the table layer's error code (the caller reports it).
  int open(DbContext& context, const std::string& path);
  void close();
  bool isOpen() const { return table_.isOpen() && part_.valid(); }
  const std::string& path() const { return table_.path(); }
  long recordCount() const { return table_.isOpen() ? table_.recCount() : 0; }
  int partWidth() const;

  // The rest a pointer names: record number and position p (1-based index
  // of the first text byte). Empty when the pointer names nothing usable: no
  // such record, p outside PART, or a length that runs past the record.
  std::string rest(long record, int position);
  // While on, the records rest() reads are kept in memory (a scan reads
  // most of them many times); a chunk not found in a kept text is looked
  // for again in the file, where another process may have added it.
  void holdTexts(bool on);

  // The deleted-pair counter of the header record.
  long counter();
  // Adds delta to the counter under the header record's lock; 0 or
  // kLockedByOther (nothing changed) or a negative error.
  int addToCounter(long delta);

  // Finds a place for a chunk and stores it when needed. current*: the
  // pointer the record holds now (kept when it already names this chunk).
  // On 0, *record and *offset (index of the length byte) name the chunk.
  // kLockedByOther when the record to extend is held by another process,
  // kContinuationFull when no record number is left.
  int placeChunk(const std::string& chunk, long currentRecord, int currentPosition, long* record,
                 int* offset);

 private:
  std::string partText(long record);
  int appendPart(const std::string& text, long* record);

  DbTable table_;
  DbField part_;
  bool holding_ = false;
  std::vector<std::optional<std::string>> held_;  // by record number, while holding
};

// The chunk that stores a rest: its length byte chr(32 + n), then the rest.
std::string ChunkText(const std::string& rest);

// Where a new chunk goes in the text of the table's last record (trailing
// blanks trimmed): the index of an equal chunk already there, else the
// text's end when the chunk fits within width, else npos (a new record).
size_t ChunkPlaceInText(std::string_view text, std::string_view chunk, size_t width);

// The counter text of a header: value as left-aligned decimal, blanks up to
// reservedFrom, then the old text's bytes from reservedFrom on unchanged.
std::string CounterText(long value, const std::string& old, size_t width, size_t reservedFrom);
// The counter at the start of a header text (its first 10 characters).
long ParseCounter(const std::string& text);

}  // namespace vokra
