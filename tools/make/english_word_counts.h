#pragma once
// How often English words are used: the SUBTLEX-US counts (51 million words
// of American film and television subtitles) kept in
// data/make/english-word-counts.tsv, one "WORD <tab> COUNT" a line, UTF-8;
// lines starting with "#" are comments. Words are kept in code page 1250,
// lower-cased; spellings that differ only in capitals add up.
#include <string>
#include <unordered_map>

namespace vokra::make {

class EnglishWordCounts {
 public:
  // False with a message when the file cannot be read or holds no counts.
  bool Load(const std::string& path, std::string* error);
  // Reads the lines of the text; returns how many were read.
  long Parse(const std::string& text);

  // The count of a lower-case code page 1250 word; 0 when unknown.
  long Count(const std::string& word) const;

 private:
  std::unordered_map<std::string, long> counts_;
};

}  // namespace vokra::make
