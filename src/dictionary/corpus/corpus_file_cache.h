#pragma once
// The in-memory cache of corpus and grammar files: up to four slots, each
// naming a file and, for small local copies, holding its first bytes.
//
// With local copies on (shared setting "NET" in section "TOOLS" other than 0
// and 1), a file that lies on a network or user-space file system is copied
// into the local folder (the per-user data folder) on first use, with the
// system's copy and, when that fails, with the compression plugin's
// `file_copy`. Local copies that already existed (or that `file_copy` made)
// and are smaller than 4,000,000 bytes are read into the slot, at most
// 1,047,576 bytes of them. A file on a local file system is read where it is.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vokra {

constexpr int kCorpusCacheSlots = 4;
constexpr std::int64_t kCorpusLoadBelow = 4000000;
constexpr std::int64_t kCorpusLoadBytes = 1047576;

// Whether a path lies on a local file system (not NFS, SMB/CIFS, FUSE, 9P
// and the like). Paths that cannot be examined count as local.
bool IsOnLocalFileSystem(const std::filesystem::path& path);

// The `file_copy` entry of the compression plugin (libstxzip32.so), loaded by
// name once. Returns the entry's result, or -1 when the plugin or the entry
// is missing.
int PluginFileCopy(const std::string& source, const std::string& destination);

class CorpusFileCache {
 public:
  struct Slot {
    std::filesystem::path name;  // the local copy, or the original file
    std::string bytes;           // the loaded first bytes (may be empty)
    bool loaded = false;
    std::filesystem::path original;
    bool exists = false;  // the slot's file was there when the slot was taken
  };

  CorpusFileCache();
  ~CorpusFileCache();
  CorpusFileCache(const CorpusFileCache&) = delete;
  CorpusFileCache& operator=(const CorpusFileCache&) = delete;

  void SetLocalFolder(std::filesystem::path folder) { localFolder_ = std::move(folder); }
  void SetLocalCopies(bool on) { localCopies_ = on; }
  // Treat every file as remote (tests of the copy rule).
  void SetTreatAllAsRemote(bool on) { allRemote_ = on; }

  // The slot for an original file: an existing one with the name the file
  // would get, else a new one when fewer than four are in use and the file
  // exists. Null when there is none; reads then go to the original.
  const Slot* SlotFor(const std::filesystem::path& original);
  int SlotsInUse() const { return static_cast<int>(slots_.size()); }

  // The file that reads of `original` come from: the slot's file when it
  // exists, else the original.
  std::filesystem::path SourceOf(const std::filesystem::path& original);

  // Reads up to `count` bytes at `offset` of a file through one kept-open
  // descriptor. False when the file cannot be opened; a short read at the
  // end is not an error.
  bool ReadAt(const std::filesystem::path& file, std::int64_t offset, std::size_t count,
              std::string* out);
  // The same into a buffer the cache keeps for the next call (no copy, no
  // clearing); the view is valid until the next read.
  bool ReadChunk(const std::filesystem::path& file, std::int64_t offset, std::size_t count,
                 std::string_view* out);
  // Closes the kept files and drops the read-ahead, so that the next reads
  // see the files as they are now (called at the start of every search).
  void ForgetReads() {
    file_.Close();
    chunkFile_.Close();
    chunkLength_ = 0;
  }
  // The size of a file, or -1 when it cannot be opened.
  std::int64_t SizeOf(const std::filesystem::path& file);

 private:
  // An open file kept between calls (one for chunked scanning, one for the
  // other reads, so that reading linked records does not disturb a scan).
  struct KeptFile {
    std::filesystem::path path;
    int fd = -1;
    std::int64_t size = -1;
    bool Open(const std::filesystem::path& file);
    void Close();
  };

  std::filesystem::path NameFor(const std::filesystem::path& original) const;

  std::filesystem::path localFolder_;
  bool localCopies_ = false;
  bool allRemote_ = false;
  std::vector<Slot> slots_;
  // Read-ahead buffer of ReadChunk: bytes [chunkOffset_, + chunkLength_)
  // of the kept file.
  KeptFile chunkFile_;
  std::unique_ptr<char[]> chunk_;
  std::size_t chunkCapacity_ = 0;
  std::int64_t chunkOffset_ = 0;
  std::size_t chunkLength_ = 0;
  KeptFile file_;
};

}  // namespace vokra
