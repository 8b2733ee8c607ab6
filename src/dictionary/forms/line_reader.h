#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "dictionary/forms/read_only_file.h"

namespace vokra {

// Reads a text file line by line in large blocks. A line ends at LF, CR or
// CR LF; the line end is not part of the line. A last line without a line
// end still counts. Lines of any length are handled.
class LineReader {
 public:
  bool Open(const std::filesystem::path& path);
  // The next line; false at the end of the file or on a read error.
  bool Next(std::string_view* line);
  bool failed() const { return failed_; }

 private:
  bool Fill();
  ReadOnlyFile file_;
  std::string buffer_;
  std::size_t pos_ = 0;
  std::int64_t fileOffset_ = 0;
  bool atEnd_ = false;
  bool failed_ = false;
  bool skipLf_ = false;  // the previous line ended with CR
};

}  // namespace vokra
