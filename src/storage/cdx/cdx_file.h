#pragma once
// The .CDX file itself: bounded reads and writes, node allocation (free list
// first, then growth at the end), and the marks that make an interrupted
// update detectable.
//
// File header (the first 1024 bytes, which are also the tag directory's own
// tag header):
//   0 u32 root of the directory   4 u32 free node list (0 or 0xFFFFFFFF: none)
//   8 u32 change counter          12.. as every tag header (see cdx_tag_header.h)
//   0x1E0 "VOKW" + u32 process id while a process of ours has unsaved
//         changes in the file; cleared by flush. Found set by a process that
//         no longer runs, it means the file was left half updated.
// A freed node holds 0xFFFF in its attribute field and the next free node at
// offset 4.
#include <cstdint>
#include <memory>
#include <string>

#include "storage/cdx/cdx_index.h"

namespace vokra {

class CdxFile {
 public:
  ~CdxFile();
  CdxFile(const CdxFile&) = delete;
  CdxFile& operator=(const CdxFile&) = delete;

  static int open(const std::string& path, const CdxOpenOptions& options, std::unique_ptr<CdxFile>* out,
                  std::string* fault);
  // A new, empty file that will replace any file at path: it is written as
  // a temporary file beside it (its change counter going on from the old
  // file's) and takes the old one's place only at commit(), so that a
  // process stopped at any moment leaves the old file or the new one whole.
  // A temporary file that is not committed is removed with the handle.
  static int create(const std::string& path, std::unique_ptr<CdxFile>* out, std::string* fault);
  // Makes the finished new file durable and renames it over the old one;
  // processes that still watch the old file see its change counter move.
  int commit();
  // True when the file at path carries the in-use mark of a process that
  // no longer runs (a writer killed in the middle of a change).
  static bool leftInterrupted(const std::string& path);

  bool readOnly() const { return readOnly_; }
  std::uint64_t size() const { return size_; }
  // True when the bytes were read whole; false beyond the end or on failure.
  bool read(std::uint64_t offset, void* buffer, size_t length) const;
  int write(std::uint64_t offset, const void* buffer, size_t length);
  // A node-aligned offset inside the file, past the file header.
  bool validNode(std::uint32_t offset) const;

  // Makes sure the file can grow by `bytes` (the disk space is set aside
  // now) so that writes of the nodes a change adds cannot find the disk
  // full; 0 or kErrDiskFull. Where the file system cannot set space aside,
  // nothing is done.
  int reserve(std::uint64_t bytes);
  // A 512-byte node (free list first) or a 1024-byte tag header (at the end).
  int allocate(int bytes, std::uint32_t* offset);
  int release(std::uint32_t offset);

  // Marks the file as being changed (once until the next saved()).
  int changing();
  // Puts the in-use mark into a file header about to be written whole
  // (bytes 0x1E0..0x1E7 of header) and counts the file as marked.
  void stampMark(std::uint8_t* header);
  // Writes the free list head, bumps the change counter and clears the mark.
  int saved();
  bool changed() const { return marked_; }
  // Set at open: the file was left half updated by a process that is gone.
  bool interrupted() const { return interrupted_; }

  // The last fault found in this file's contents (shared by its trees).
  void setFault(std::string text) const { fault_ = std::move(text); }
  const std::string& fault() const { return fault_; }

 private:
  CdxFile() = default;
  int readHeaderFields(std::string* fault);

  int fd_ = -1;
  std::string path_;       // where the file is (committed) or goes (create)
  std::string temporary_;  // create: the file being written until commit
  bool readOnly_ = false;
  std::uint64_t size_ = 0;
  std::uint32_t freeHead_ = kNone;
  bool marked_ = false;
  bool interrupted_ = false;
  std::uint32_t counterFloor_ = 0;  // create: the old file's change counter
  mutable std::string fault_;
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
};

}  // namespace vokra
