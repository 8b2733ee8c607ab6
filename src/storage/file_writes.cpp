#include "storage/file_writes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "storage/db_table.h"

namespace vokra {

namespace {

thread_local std::string lastFailedFile;
std::function<void()>& IndexWriteHook() {
  static std::function<void()> hook;
  return hook;
}

}  // namespace

int WriteFailed(const std::string& path, int error) {
  lastFailedFile = path;
  return error == ENOSPC || error == EDQUOT ? kErrDiskFull : kErrWrite;
}

const std::string& LastFailedFile() { return lastFailedFile; }

int SyncFile(int fd, const std::string& path) {
  BeforeIndexWrite();
  return ::fsync(fd) == 0 ? 0 : WriteFailed(path, errno);
}

int ReplaceFile(const std::string& from, const std::string& to) {
  BeforeIndexWrite();
  if (::rename(from.c_str(), to.c_str()) != 0) return WriteFailed(to, errno);
  std::filesystem::path folder = std::filesystem::path(to).parent_path();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return WriteFailed(to, errno);
  const int rc = SyncFile(fd, to);
  ::close(fd);
  return rc;
}

void SetIndexWriteHook(std::function<void()> hook) { IndexWriteHook() = std::move(hook); }

void BeforeIndexWrite() {
  if (IndexWriteHook()) IndexWriteHook()();
}

}  // namespace vokra
