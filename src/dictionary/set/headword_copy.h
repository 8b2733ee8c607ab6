#pragma once
// A list search matches every record's headword text (alphabet codes, its
// continuation rest joined). Reading those texts from the main table takes
// one pass over the whole file; this copy holds them in memory, one line per
// record without its trailing blanks, so that a search looks for its text in
// one block of bytes and reads no record that cannot match.
//
// The copy remembers which files it was made from (device, inode, size,
// modification and change times); when any of them differs, another
// process has changed the set and the copy is made again. A copy made while
// a file's last write was only moments old is not trusted later: a second
// write within the same tick of the file system's clock could leave the
// times as they were.
//
// A trusted copy can be kept in a file beside the set (Save) and mapped by
// the next process that searches (Load), which then reads no record at all.
// The file holds the stamps it was made for; a file whose stamps differ
// from the set's files now, or that is damaged, is not used.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_stamp.h"

namespace vokra {

class HeadwordCopy {
 public:
  HeadwordCopy() = default;
  HeadwordCopy(const HeadwordCopy&) = delete;
  HeadwordCopy& operator=(const HeadwordCopy&) = delete;

  // Starts an empty copy of the given files; typeWidth: the bytes kept per
  // record of the type column (0: none); records: how many are expected.
  void Start(std::vector<std::string> paths, int typeWidth, long records);
  // Adds the next record (numbers 1, 2, ... in order): a pair with its text
  // as the scan matches it, or a record that is no pair (deleted or the
  // control record). False when the text ends in more blanks than the copy
  // can note (the copy is then useless).
  bool AddPair(std::string_view text, std::string_view type);
  void AddOther(std::string_view type);
  // Done adding: the copy is trusted for later searches when every file's
  // last write lies well before `startedNs` (the wall time, in nanoseconds,
  // when the files were stamped and reading began).
  void Finish(std::int64_t startedNs);

  // Writes a trusted copy to `path` (through a new file renamed over it);
  // false when it is not trusted or cannot be written.
  bool Save(const std::string& path) const;
  // Maps a copy saved for these files with this type width; false (and the
  // copy empty) when the file is missing, damaged or made for other stamps.
  bool Load(const std::string& path, std::vector<std::string> paths, int typeWidth);

  long Records() const { return records_; }
  bool Trusted() const { return trusted_; }
  // True when the files are as they were when the copy was made (and it was
  // made long enough after their last write to tell).
  bool Current() const;

  // The first record at or after `from` whose text, without its trailing
  // blanks, contains `a` or `b`; 0 when there is none. An empty a or b makes
  // every record a candidate.
  long NextCandidate(long from, std::string_view a, std::string_view b) const;
  bool IsPair(long record) const { return pads_[record - 1] != kNoPair; }
  // The record's text as the scan matches it, trailing blanks included.
  void TextOf(long record, std::string* text) const;
  // The record's type column as stored (typeWidth bytes).
  std::string_view TypeOf(long record) const;

 private:
  static constexpr std::uint8_t kNoPair = 255;

  void Clear();
  void View();  // the views over what was added
  std::size_t FindFrom(int slot, std::string_view needle, std::size_t from) const;
  long RecordAt(std::size_t offset) const;

  // What searches read: over the vectors below, or over a mapped file.
  std::string_view text_;               // every record's line, each ended by '\n'
  const std::uint32_t* starts_ = nullptr;  // where record n's line starts: starts_[n - 1]
  const std::uint8_t* pads_ = nullptr;     // trailing blanks of record n, or kNoPair
  std::string_view types_;
  long records_ = 0;
  int typeWidth_ = 0;

  std::string ownText_, ownTypes_;
  std::vector<std::uint32_t> ownStarts_;
  std::vector<std::uint8_t> ownPads_;
  std::shared_ptr<const void> mapping_;

  // The last place each of the two needles was found, so that the search
  // for the rarer one is not repeated for every hit of the other.
  struct Found {
    std::string needle;
    std::size_t from = 0, at = 0;
  };
  mutable Found found_[2];
  std::vector<std::string> paths_;
  std::vector<FileStamp> stamps_;
  bool trusted_ = false;
};

}  // namespace vokra
