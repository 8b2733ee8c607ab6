#include "dictionary/corpus_file_cache.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <system_error>

#include "platform/folders.h"

namespace vokra {

namespace {

// f_type values of file systems whose files live elsewhere.
bool IsRemoteFileSystemType(unsigned long type) {
  switch (type) {
    case 0x6969:       // NFS
    case 0x517B:       // SMB
    case 0xFF534D42:   // CIFS
    case 0xFE534D42:   // SMB2
    case 0x65735546:   // FUSE
    case 0x01021997:   // 9P
    case 0x73757245:   // CODA
    case 0x564C:       // NCP
    case 0x5346414F:   // AFS
    case 0x00C36400:   // CEPH
      return true;
    default:
      return false;
  }
}

using FileCopyFn = int (*)(const char*, const char*, int);

FileCopyFn LoadFileCopy() {
  const char* kName = "libstxzip32.so";
  void* handle = dlopen((ProgramFolder() / kName).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) handle = dlopen(kName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  return reinterpret_cast<FileCopyFn>(dlsym(handle, "file_copy"));
}

}  // namespace

bool IsOnLocalFileSystem(const std::filesystem::path& path) {
  struct statfs info {};
  if (statfs(path.c_str(), &info) != 0) return true;
  return !IsRemoteFileSystemType(static_cast<unsigned long>(info.f_type));
}

int PluginFileCopy(const std::string& source, const std::string& destination) {
  static const FileCopyFn fileCopy = LoadFileCopy();
  if (!fileCopy) return -1;
  return fileCopy(source.c_str(), destination.c_str(), 0);
}

CorpusFileCache::CorpusFileCache() { slots_.reserve(kCorpusCacheSlots); }

CorpusFileCache::~CorpusFileCache() {
  if (keptFd_ >= 0) ::close(keptFd_);
}

std::filesystem::path CorpusFileCache::NameFor(const std::filesystem::path& original) const {
  const bool local = !allRemote_ && IsOnLocalFileSystem(original);
  if (!localCopies_ || local || localFolder_.empty()) return original;
  return localFolder_ / original.filename();
}

const CorpusFileCache::Slot* CorpusFileCache::SlotFor(const std::filesystem::path& original) {
  const std::filesystem::path name = NameFor(original);
  for (const Slot& slot : slots_)
    if (slot.name == name) return &slot;
  std::error_code ec;
  if (static_cast<int>(slots_.size()) >= kCorpusCacheSlots ||
      !std::filesystem::is_regular_file(original, ec))
    return nullptr;

  Slot slot;
  slot.name = name;
  if (name != original) {
    bool load = std::filesystem::exists(name, ec);
    if (!load) {
      std::filesystem::create_directories(localFolder_, ec);
      const bool copied = std::filesystem::copy_file(original, name, ec);
      if (!copied) {
        load = PluginFileCopy(original.string(), name.string()) == 0 &&
               std::filesystem::exists(name, ec);
      }
    }
    if (!std::filesystem::exists(name, ec)) return nullptr;  // the slot is given up
    const std::int64_t size = SizeOf(name);
    if (load && size >= 0 && size < kCorpusLoadBelow) {
      if (ReadAt(name, 0, static_cast<std::size_t>(std::min(size, kCorpusLoadBytes)), &slot.bytes))
        slot.loaded = true;
    }
  }
  slots_.push_back(std::move(slot));
  return &slots_.back();
}

std::filesystem::path CorpusFileCache::SourceOf(const std::filesystem::path& original) {
  const Slot* slot = SlotFor(original);
  std::error_code ec;
  if (slot && std::filesystem::exists(slot->name, ec)) return slot->name;
  return original;
}

bool CorpusFileCache::OpenKept(const std::filesystem::path& file) {
  if (keptFd_ >= 0 && keptPath_ == file) return true;
  if (keptFd_ >= 0) ::close(keptFd_);
  keptFd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  keptPath_ = keptFd_ >= 0 ? file : std::filesystem::path();
  return keptFd_ >= 0;
}

bool CorpusFileCache::ReadAt(const std::filesystem::path& file, std::int64_t offset,
                             std::size_t count, std::string* out) {
  out->clear();
  if (!OpenKept(file)) return false;
  if (offset < 0) return true;
  out->resize(count);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::pread(keptFd_, out->data() + done, count - done,
                              static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  out->resize(done);
  return true;
}

std::int64_t CorpusFileCache::SizeOf(const std::filesystem::path& file) {
  if (!OpenKept(file)) return -1;
  struct stat info {};
  if (fstat(keptFd_, &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  return static_cast<std::int64_t>(info.st_size);
}

}  // namespace vokra
