#pragma once
// Reads a dictionary in the dictd format: an .index file of lines
// "HEADWORD<tab>OFFSET<tab>LENGTH" (offsets in dictd's base-64 digits) and a
// .dict file, plain or gzip/dictzip-compressed, holding the entry texts.
#include <string>
#include <vector>

namespace vokra::make {

struct DictdEntry {
  std::string headword;  // UTF-8, as the index gives it
  std::string text;      // UTF-8 entry text
};

class DictdSource {
 public:
  // Loads every entry; false with a message in *error when a file cannot be
  // read. Index lines that point outside the data are skipped and counted.
  bool Load(const std::string& indexPath, const std::string& dictPath, std::string* error);

  const std::vector<DictdEntry>& entries() const { return entries_; }
  long skippedLines() const { return skipped_; }

 private:
  std::vector<DictdEntry> entries_;
  long skipped_ = 0;
};

// dictd's base-64 number ("BdcN" -> 1-based digits A=0 ... /=63); -1 when a
// character is not a digit or the number overflows.
long long DecodeDictdNumber(const std::string& digits);

}  // namespace vokra::make
