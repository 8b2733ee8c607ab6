#pragma once
// What identifies a file's content without reading it: device, inode, size
// and the modification and change times. Two stamps of the same path that
// are equal mean nobody wrote the file in between, provided the first was
// taken well after the file's last write (a write within the same tick of
// the file system's clock can leave the times as they were).
#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace vokra {

struct FileStamp {
  std::uint64_t device = 0, inode = 0;
  std::int64_t size = -1, modified = 0, changed = 0;  // times in nanoseconds
  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const struct stat& status);
// The stamp of a file now (size -1 when it cannot be read).
FileStamp StampOf(const std::string& path);
// Nanoseconds since the epoch.
std::int64_t Nanoseconds(const timespec& time);

}  // namespace vokra
