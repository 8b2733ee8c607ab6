#include "storage/dbf/dbf_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include "storage/db_table.h"

namespace vokra {
namespace {

int SetLock(int fd, off_t offset, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = offset;
  lock.l_len = 1;
  lock.l_pid = 0;
  for (;;) {
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) return 0;
    if (errno == EINTR) continue;
    return errno;
  }
}

bool Conflicts(int fd, off_t offset, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = offset;
  lock.l_len = 1;
  lock.l_pid = 0;
  if (::fcntl(fd, F_OFD_GETLK, &lock) != 0) return false;
  return lock.l_type != F_UNLCK;
}

}  // namespace

int RecordLock::Lock(int fd, off_t offset, int attempts, bool shared) {
  // Each attempt after the first adds 100 ms of waiting. Within that time the
  // lock is tried again every few milliseconds: a lock that another process
  // takes and lets go many times a second (a writer changing key after key)
  // is free most of the time, but seldom at the moment of a single try.
  using Clock = std::chrono::steady_clock;
  if (attempts < 1) attempts = 1;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(100) * (attempts - 1);
  std::chrono::milliseconds pause(1);
  for (;;) {
    const int err = SetLock(fd, offset, shared ? F_RDLCK : F_WRLCK);
    if (err == 0) return 0;
    if (err != EAGAIN && err != EACCES) return kErrWrite;
    if (Clock::now() >= deadline) return kLockedByOther;
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(16));
  }
}

int RecordLock::Unlock(int fd, off_t offset) {
  return SetLock(fd, offset, F_UNLCK) == 0 ? 0 : kErrWrite;
}

bool RecordLock::HeldByOther(int fd, off_t offset) { return Conflicts(fd, offset, F_WRLCK); }

int ShareLock::Acquire(int fd, bool writer, bool denyWrite) {
  if (writer && SetLock(fd, kWriterByte, F_RDLCK) != 0) return kErrOpen;
  if (denyWrite && SetLock(fd, kDenyWriteByte, F_RDLCK) != 0) return kErrOpen;
  // Another opener denies writing while this one wants to write.
  if (writer && Conflicts(fd, kDenyWriteByte, F_WRLCK)) return kErrOpen;
  // This opener denies writing while another one writes.
  if (denyWrite && Conflicts(fd, kWriterByte, F_WRLCK)) return kErrOpen;
  return 0;
}

}  // namespace vokra
