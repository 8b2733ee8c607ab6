#include "storage/cdx/cdx_file.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/cdx/cdx_node.h"
#include "storage/file_writes.h"

namespace vokra {

namespace {

constexpr std::uint64_t kMarkOffset = 0x1E0;
constexpr char kMarkMagic[4] = {'V', 'O', 'K', 'W'};
// Bytes far beyond any real index locked (never written) to share open modes
// between opens: writers hold a read lock on the first, opens denying writes
// to others hold one on the second. Open-file-description locks, so that
// closing another descriptor of the file does not drop them.
constexpr off_t kWriterByte = 0x7FFFFFF0;
constexpr off_t kDenyWriteByte = 0x7FFFFFF1;

bool LockShared(int fd, off_t at) {
  struct flock lock {};
  lock.l_type = F_RDLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = at;
  lock.l_len = 1;
  return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// True when another process holds a lock on the byte.
bool HeldByOther(int fd, off_t at) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = at;
  lock.l_len = 1;
  if (fcntl(fd, F_OFD_GETLK, &lock) != 0) return false;
  return lock.l_type != F_UNLCK;
}

bool ProcessRuns(pid_t pid) {
  if (pid <= 0) return false;
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

CdxFile::~CdxFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

int CdxFile::open(const std::string& path, const CdxOpenOptions& options, std::unique_ptr<CdxFile>* out,
                  std::string* fault) {
  std::unique_ptr<CdxFile> file(new CdxFile());
  file->path_ = path;
  file->readOnly_ = options.readOnly;
  file->fd_ = ::open(path.c_str(), (options.readOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC);
  if (file->fd_ < 0) {
    *fault = "cannot open " + path + ": " + std::strerror(errno);
    return kErrOpen;
  }
  struct stat st {};
  if (fstat(file->fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    *fault = path + " is not a regular file";
    return kErrOpen;
  }
  file->size_ = static_cast<std::uint64_t>(st.st_size);
  if (!options.readOnly) {
    if (!LockShared(file->fd_, kWriterByte) || HeldByOther(file->fd_, kDenyWriteByte)) {
      *fault = path + " is opened by another program that denies writing";
      return kErrOpen;
    }
  }
  if (options.denyWrite) {
    if (!LockShared(file->fd_, kDenyWriteByte) || HeldByOther(file->fd_, kWriterByte)) {
      *fault = path + " is opened for writing by another program";
      return kErrOpen;
    }
  }
  int result = file->readHeaderFields(fault);
  if (result != 0) return result;
  *out = std::move(file);
  return 0;
}

namespace {

// The change counter of the index file at path (0 when there is none).
std::uint32_t ChangeCounterOf(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  std::uint8_t counter[4] = {};
  const bool read = ::pread(fd, counter, sizeof counter, 8) == static_cast<ssize_t>(sizeof counter);
  ::close(fd);
  return read ? cdx::Get32(counter) : 0;
}

// "NAME.<pid>.tmp" beside path: the file a rebuild of path writes.
std::string TemporaryName(const std::string& path, pid_t pid) {
  return path + "." + std::to_string(pid) + ".tmp";
}

// Removes what rebuilds of path that were killed left beside it.
void RemoveLeftTemporaries(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path file(path);
  const std::string prefix = file.filename().string() + ".";
  std::error_code error;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(file.parent_path().empty() ? fs::path(".") : file.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - 4, 4, ".tmp") != 0)
      continue;
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) continue;
    if (!ProcessRuns(static_cast<pid_t>(std::stol(digits)))) fs::remove(entry.path(), error);
  }
}

}  // namespace

int CdxFile::create(const std::string& path, std::unique_ptr<CdxFile>* out, std::string* fault) {
  RemoveLeftTemporaries(path);
  std::unique_ptr<CdxFile> file(new CdxFile());
  file->path_ = path;
  file->temporary_ = TemporaryName(path, getpid());
  file->counterFloor_ = ChangeCounterOf(path);
  file->fd_ = ::open(file->temporary_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file->fd_ < 0) {
    const int error = errno;
    *fault = "cannot create " + path + ": " + std::strerror(error);
    file->temporary_.clear();
    return error == ENOSPC || error == EDQUOT ? WriteFailed(path, error) : kErrOpen;
  }
  LockShared(file->fd_, kWriterByte);
  *out = std::move(file);
  return 0;
}

int CdxFile::commit() {
  if (temporary_.empty()) return 0;
  if (int rc = SyncFile(fd_, path_); rc != 0) return rc;
  // Held open across the rename: processes that watch the old file learn
  // from its change counter that it was replaced.
  const int old = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
  int rc = ReplaceFile(temporary_, path_);
  if (rc == 0) {
    temporary_.clear();
    if (old >= 0) {
      std::uint8_t counter[4];
      cdx::Put32(counter, counterFloor_ + 1);
      if (::pwrite(old, counter, sizeof counter, 8) != static_cast<ssize_t>(sizeof counter)) {
        // Nobody can be told; the old file is gone from the folder anyway.
      }
    }
  }
  if (old >= 0) ::close(old);
  return rc;
}

bool CdxFile::leftInterrupted(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::uint8_t mark[8];
  const bool read = ::pread(fd, mark, sizeof mark, kMarkOffset) == static_cast<ssize_t>(sizeof mark);
  ::close(fd);
  return read && std::memcmp(mark, kMarkMagic, 4) == 0 &&
         !ProcessRuns(static_cast<pid_t>(cdx::Get32(mark + 4)));
}

int CdxFile::readHeaderFields(std::string* fault) {
  std::uint8_t header[cdx::kTagHeaderSize];
  if (!read(0, header, sizeof header)) {
    *fault = "file too short for an index header";
    return kErrData;
  }
  freeHead_ = cdx::Get32(header + 4);
  if (freeHead_ == 0) freeHead_ = kNone;
  if (std::memcmp(header + kMarkOffset, kMarkMagic, 4) == 0) {
    pid_t pid = static_cast<pid_t>(cdx::Get32(header + kMarkOffset + 4));
    interrupted_ = !ProcessRuns(pid);
  }
  return 0;
}

bool CdxFile::read(std::uint64_t offset, void* buffer, size_t length) const {
  if (offset > size_ || length > size_ - offset) return false;
  size_t done = 0;
  while (done < length) {
    ssize_t n = ::pread(fd_, static_cast<char*>(buffer) + done, length - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

int CdxFile::write(std::uint64_t offset, const void* buffer, size_t length) {
  if (readOnly_) return kErrReadOnly;
  BeforeIndexWrite();
  size_t done = 0;
  while (done < length) {
    ssize_t n = ::pwrite(fd_, static_cast<const char*>(buffer) + done, length - done,
                         static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return WriteFailed(path_, n < 0 ? errno : ENOSPC);
    done += static_cast<size_t>(n);
  }
  if (offset + length > size_) size_ = offset + length;
  return 0;
}

int CdxFile::reserve(std::uint64_t bytes) {
  if (readOnly_) return kErrReadOnly;
  if (::fallocate(fd_, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(size_), static_cast<off_t>(bytes)) == 0) return 0;
  return errno == ENOSPC || errno == EDQUOT ? WriteFailed(path_, errno) : 0;
}

bool CdxFile::validNode(std::uint32_t offset) const {
  return offset >= static_cast<std::uint32_t>(cdx::kNodeSize) && offset % cdx::kNodeSize == 0 &&
         std::uint64_t{offset} + cdx::kNodeSize <= size_;
}

int CdxFile::allocate(int bytes, std::uint32_t* offset) {
  if (readOnly_) return kErrReadOnly;
  int result = changing();
  if (result != 0) return result;
  if (bytes == cdx::kNodeSize && freeHead_ != kNone) {
    std::uint8_t page[cdx::kNodeSize];
    // Only pages freed the way this file frees them are reused; anything
    // else ends the list (a leaked page is harmless, a reused live one is not).
    if (validNode(freeHead_) && freeHead_ >= static_cast<std::uint32_t>(cdx::kTagHeaderSize) &&
        read(freeHead_, page, sizeof page) && cdx::Get16(page) == 0xFFFF) {
      *offset = freeHead_;
      std::uint32_t next = cdx::Get32(page + 4);
      freeHead_ = (next == 0 || !validNode(next)) ? kNone : next;
      return 0;
    }
    freeHead_ = kNone;
  }
  std::uint64_t at = (size_ + cdx::kNodeSize - 1) / cdx::kNodeSize * cdx::kNodeSize;
  if (at + bytes > 0xFFFFFE00u) return kErrWrite;  // offsets are 32-bit
  // The caller writes the new node or header (nodes are written at flush).
  size_ = at + bytes;
  *offset = static_cast<std::uint32_t>(at);
  return 0;
}

int CdxFile::release(std::uint32_t offset) {
  if (readOnly_) return kErrReadOnly;
  int result = changing();
  if (result != 0) return result;
  std::uint8_t page[cdx::kNodeSize] = {};
  cdx::Put16(page, 0xFFFF);
  cdx::Put32(page + 4, freeHead_);
  result = write(offset, page, sizeof page);
  if (result == 0) freeHead_ = offset;
  return result;
}

int CdxFile::changing() {
  if (marked_) return 0;
  if (readOnly_) return kErrReadOnly;
  std::uint8_t mark[8];
  std::memcpy(mark, kMarkMagic, 4);
  cdx::Put32(mark + 4, static_cast<std::uint32_t>(getpid()));
  int result = write(kMarkOffset, mark, sizeof mark);
  if (result == 0) marked_ = true;
  return result;
}

void CdxFile::stampMark(std::uint8_t* header) {
  std::memcpy(header + kMarkOffset, kMarkMagic, 4);
  cdx::Put32(header + kMarkOffset + 4, static_cast<std::uint32_t>(getpid()));
  marked_ = true;
}

int CdxFile::saved() {
  if (!marked_) return 0;
  std::uint8_t fields[8];
  if (!read(4, fields, sizeof fields)) return kErrData;
  cdx::Put32(fields, freeHead_ == kNone ? 0 : freeHead_);
  cdx::Put32(fields + 4, std::max(cdx::Get32(fields + 4), counterFloor_) + 1);
  int result = write(4, fields, sizeof fields);
  if (result != 0) return result;
  std::uint8_t clear[8] = {};
  result = write(kMarkOffset, clear, sizeof clear);
  if (result == 0) marked_ = false;
  interrupted_ = false;
  return result;
}

}  // namespace vokra
