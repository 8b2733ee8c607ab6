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
