#pragma once
// Byte-range locks that keep processes sharing a table apart. They are
// open-file-description locks (F_OFD_SETLK): held per open table rather than
// per process, so two opens inside one process exclude each other too and
// closing one descriptor never drops another's locks. They conflict with
// classic fcntl locks of other programs on the same bytes.
//
// Lock bytes, all beyond any real file size:
//   0x40000000 - recno   one per record (the FoxPro record lock offsets)
//   0x40000000           the append lock (serialises appends and the header)
//   0x7FFFFFF0           shared by every opener that may write
//   0x7FFFFFF1           shared by every opener that denies writing to others
#include <sys/types.h>

namespace vokra {

class RecordLock {
 public:
  static constexpr off_t kLockBase = 0x40000000;
  static constexpr off_t kAppendOffset = kLockBase;
  static off_t RecordOffset(long recno) { return kLockBase - recno; }

  // Takes an exclusive lock on one byte, waiting up to 100 ms for each
  // attempt after the first (trying again every few milliseconds). shared: a read lock (for descriptors opened read-only).
  // 0, kLockedByOther when someone else keeps holding it, kErrWrite on a
  // system failure.
  static int Lock(int fd, off_t offset, int attempts, bool shared);
  static int Unlock(int fd, off_t offset);
  // True when another open of the file holds a lock on the byte.
  static bool HeldByOther(int fd, off_t offset);
};

// The sharing rule of an open: writers mark themselves, deny-write openers
// mark themselves, and each checks the other's mark after setting its own,
// so that of two racing opens at least one sees the other.
class ShareLock {
 public:
  static constexpr off_t kWriterByte = 0x7FFFFFF0;
  static constexpr off_t kDenyWriteByte = 0x7FFFFFF1;
  // 0, or kErrOpen when the open would break another opener's rule.
  static int Acquire(int fd, bool writer, bool denyWrite);
};

}  // namespace vokra
