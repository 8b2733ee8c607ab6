#pragma once
// Read-only access to the plain data files of a language (pronunciation,
// word-form text, grammar text and flat word lists): open shared for
// reading, ask the size, read a range. Errors are results, never exceptions.
#include <cstdint>
#include <filesystem>
#include <string>

namespace vokra {

class ReadOnlyFile {
 public:
  ReadOnlyFile() = default;
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  // False when the file cannot be opened for reading or is not a regular file.
  bool Open(const std::filesystem::path& path);
  void Close();
  bool isOpen() const { return fd_ >= 0; }
  // The size when the file was opened.
  std::int64_t size() const { return size_; }

  // Reads up to `length` bytes at `offset` into `out` (resized to the bytes
  // actually read). False on a read error.
  bool ReadAt(std::int64_t offset, std::size_t length, std::string* out) const;

 private:
  int fd_ = -1;
  std::int64_t size_ = 0;
};

// Reads at most maxBytes from the start of a file. `capped` (when given)
// tells whether the file was longer. False when the file cannot be opened or
// the read comes up short of what the size promised.
bool ReadFilePrefix(const std::filesystem::path& path, std::size_t maxBytes, std::string* out,
                    bool* capped = nullptr);

}  // namespace vokra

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
