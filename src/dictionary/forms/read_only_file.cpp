#include "dictionary/forms/read_only_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vokra {

ReadOnlyFile::~ReadOnlyFile() { Close(); }

bool ReadOnlyFile::Open(const std::filesystem::path& path) {
  Close();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  size_ = static_cast<std::int64_t>(info.st_size);
  return true;
}

void ReadOnlyFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  size_ = 0;
}

bool ReadOnlyFile::ReadAt(std::int64_t offset, std::size_t length, std::string* out) const {
  out->clear();
  if (fd_ < 0 || offset < 0) return false;
  out->resize(length);
  std::size_t done = 0;
  while (done < length) {
    ssize_t got = ::pread(fd_, out->data() + done, length - done, static_cast<off_t>(offset + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      out->clear();
      return false;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  out->resize(done);
  return true;
}

bool ReadFilePrefix(const std::filesystem::path& path, std::size_t maxBytes, std::string* out,
                    bool* capped) {
  out->clear();
  if (capped) *capped = false;
  ReadOnlyFile file;
  if (!file.Open(path)) return false;
  std::size_t want = static_cast<std::size_t>(file.size());
  if (want > maxBytes) {
    want = maxBytes;
    if (capped) *capped = true;
  }
  if (!file.ReadAt(0, want, out) || out->size() != want) {
    out->clear();
    return false;
  }
  return true;
}

}  // namespace vokra
