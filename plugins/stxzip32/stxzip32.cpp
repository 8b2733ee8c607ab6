// libstxzip32.so: the compression plugin. Only file_copy does anything: it
// copies a file (for local copies of corpus files) and gives 0 on success.
// The compression entries exist for the loader and always fail.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#define VOKRA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr int kFailed = -1;

bool WriteAll(int fd, const char* data, ssize_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, static_cast<std::size_t>(size));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= written;
  }
  return true;
}

bool CopyContents(int from, int to) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (!WriteAll(to, buffer, got)) return false;
  }
}

}  // namespace

// Copies source to destination through a temporary file beside the
// destination that is renamed over it once complete, so that a failed copy
// never leaves a partial file under the destination's name. Flags: unused.
VOKRA_EXPORT int file_copy(const char* source, const char* destination, int) {
  if (!source || !destination || !*source || !*destination) return kFailed;
  const int from = ::open(source, O_RDONLY | O_CLOEXEC);
  if (from < 0) return kFailed;
  struct stat info {};
  if (::fstat(from, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(from);
    return kFailed;
  }
  std::string temporary = std::string(destination) + ".XXXXXX";
  const int to = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (to < 0) {
    ::close(from);
    return kFailed;
  }
  bool ok = CopyContents(from, to);
  ok = ::fchmod(to, info.st_mode & 0666) == 0 && ok;
  ok = ::close(to) == 0 && ok;
  ::close(from);
  if (ok) ok = std::rename(temporary.c_str(), destination) == 0;
  if (!ok) ::unlink(temporary.c_str());
  return ok ? 0 : kFailed;
}

VOKRA_EXPORT int file_compress(const char*, const char*, int) { return kFailed; }
VOKRA_EXPORT int file_uncompress(const char*, const char*, int) { return kFailed; }
VOKRA_EXPORT int file_compressext(const char*, const char*, int) { return kFailed; }
VOKRA_EXPORT int file_uncompressext(const char*, const char*, int) { return kFailed; }
