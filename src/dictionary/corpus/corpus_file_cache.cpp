#include "dictionary/corpus/corpus_file_cache.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <system_error>

#include "platform/folders.h"

namespace vokra {

namespace {

// Chunks are read from the file in blocks of at least this size.
constexpr std::size_t kReadAhead = 1 << 20;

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
  file_.Close();
  chunkFile_.Close();
}

std::filesystem::path CorpusFileCache::NameFor(const std::filesystem::path& original) const {
  const bool local = !allRemote_ && IsOnLocalFileSystem(original);
  if (!localCopies_ || local || localFolder_.empty()) return original;
  return localFolder_ / original.filename();
}

const CorpusFileCache::Slot* CorpusFileCache::SlotFor(const std::filesystem::path& original) {
  // The same original asked again (every chunk of a search) is answered
  // without looking at the file system.
  for (const Slot& slot : slots_)
    if (slot.original == original) return &slot;
  const std::filesystem::path name = NameFor(original);
  for (const Slot& slot : slots_)
    if (slot.name == name) return &slot;
  std::error_code ec;
  if (static_cast<int>(slots_.size()) >= kCorpusCacheSlots ||
      !std::filesystem::is_regular_file(original, ec))
    return nullptr;

  Slot slot;
  slot.name = name;
  slot.original = original;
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
  slot.exists = std::filesystem::exists(slot.name, ec);
  slots_.push_back(std::move(slot));
  return &slots_.back();
}

std::filesystem::path CorpusFileCache::SourceOf(const std::filesystem::path& original) {
  const Slot* slot = SlotFor(original);
  return slot && slot->exists ? slot->name : original;
}

bool CorpusFileCache::KeptFile::Open(const std::filesystem::path& file) {
  if (fd >= 0 && path == file) return true;
  Close();
  fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  path = file;
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) size = static_cast<std::int64_t>(info.st_size);
  return true;
}

void CorpusFileCache::KeptFile::Close() {
  if (fd >= 0) ::close(fd);
  fd = -1;
  size = -1;
  path.clear();
}

bool CorpusFileCache::ReadAt(const std::filesystem::path& file, std::int64_t offset,
                             std::size_t count, std::string* out) {
  out->clear();
  if (!file_.Open(file)) return false;
  if (offset < 0) return true;
  out->resize(count);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::pread(file_.fd, out->data() + done, count - done,
                              static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  out->resize(done);
  return true;
}

bool CorpusFileCache::ReadChunk(const std::filesystem::path& file, std::int64_t offset,
                                std::size_t count, std::string_view* out) {
  *out = {};
  if (chunkFile_.path != file) chunkLength_ = 0;
  if (!chunkFile_.Open(file)) return false;
  if (offset < 0) return true;
  // Served from the read-ahead when it holds the whole request (or all the
  // file has from there).
  const std::int64_t size = chunkFile_.size;
  const std::int64_t wantEnd = std::min<std::int64_t>(offset + static_cast<std::int64_t>(count), size);
  if (chunkLength_ > 0 && offset >= chunkOffset_ &&
      wantEnd <= chunkOffset_ + static_cast<std::int64_t>(chunkLength_)) {
    const std::size_t at = static_cast<std::size_t>(offset - chunkOffset_);
    *out = std::string_view(chunk_.get() + at, static_cast<std::size_t>(std::max<std::int64_t>(wantEnd - offset, 0)));
    return true;
  }
  // No more read-ahead than the file holds from there; the buffer is filled
  // by the read, so it is not cleared first.
  const std::size_t left = static_cast<std::size_t>(std::max<std::int64_t>(size - offset, 0));
  const std::size_t read = std::max(count, std::min(kReadAhead, left));
  if (read > chunkCapacity_) {
    chunk_ = std::make_unique_for_overwrite<char[]>(read);
    chunkCapacity_ = read;
  }
  std::size_t done = 0;
  while (done < read) {
    const ssize_t n = ::pread(chunkFile_.fd, chunk_.get() + done, read - done,
                              static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  chunkOffset_ = offset;
  chunkLength_ = done;
  *out = std::string_view(chunk_.get(), std::min(done, count));
  return true;
}

std::int64_t CorpusFileCache::SizeOf(const std::filesystem::path& file) {
  if (!file_.Open(file)) return -1;
  return file_.size;
}

}  // namespace vokra
