#include "storage/dbf/dbf_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <thread>

#include "storage/db_table.h"
#include "storage/dbf/dbf_lock.h"
#include "storage/file_writes.h"

namespace vokra {
namespace {

constexpr int kFileHeaderSize = 32;
constexpr int kDescriptorSize = 32;
constexpr int kBacklinkSize = 263;  // Visual FoxPro: database container path
constexpr char kHeaderEnd = 0x0D;
constexpr char kFileEnd = 0x1A;
// Appended records gathered under the append lock are written when they
// reach this size (and on flush or unlock).
constexpr std::size_t kPendingBytes = 1 << 20;

std::uint32_t Le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t Le16(const unsigned char* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
void PutLe32(unsigned char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
void PutLe16(unsigned char* p, std::uint16_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}

bool KnownVersion(std::uint8_t v) {
  switch (v) {
    case 0x02: case 0x03: case 0x04: case 0x05: case 0x30: case 0x31: case 0x32:
    case 0x43: case 0x63: case 0x83: case 0x8B: case 0x8E: case 0xCB: case 0xF5: case 0xFB:
      return true;
    default:
      return false;
  }
}

bool VisualFoxProType(char type) {
  return type == 'I' || type == 'B' || type == 'T' || type == 'Y';
}

// The exact width a column type needs, or 0 when the width is free.
int FixedWidth(char type, bool visualFoxPro) {
  switch (type) {
    case 'D': return 8;
    case 'I': return 4;
    case 'B': case 'T': case 'Y': return 8;
    case 'L': return 1;
    case 'M': case 'G': case 'P': return visualFoxPro ? 4 : 10;
    default: return 0;
  }
}

bool FullRead(int fd, void* buffer, std::size_t size, off_t offset) {
  auto* p = static_cast<char*>(buffer);
  while (size > 0) {
    ssize_t n = ::pread(fd, p, size, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
    offset += n;
  }
  return true;
}

// 0 when the bytes were written whole, else the errno of the failure.
int FullWrite(int fd, const void* buffer, std::size_t size, off_t offset) {
  const auto* p = static_cast<const char*>(buffer);
  while (size > 0) {
    ssize_t n = ::pwrite(fd, p, size, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    p += n;
    size -= static_cast<std::size_t>(n);
    offset += n;
  }
  return 0;
}

void TodayYmd(unsigned char* out) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  out[0] = static_cast<unsigned char>(local.tm_year);  // years since 1900
  out[1] = static_cast<unsigned char>(local.tm_mon + 1);
  out[2] = static_cast<unsigned char>(local.tm_mday);
}

}  // namespace

DbfFile::~DbfFile() {
  unmap();
  if (fd_ >= 0) {
    flush();
    ::close(fd_);
  }
}

int DbfFile::open(const std::string& path, const DbfOpenOptions& options,
                  std::unique_ptr<DbfFile>* out) {
  out->reset();
  int fd = ::open(path.c_str(), (options.readOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC);
  if (fd < 0) return kErrOpen;
  std::unique_ptr<DbfFile> file(new DbfFile);
  file->path_ = path;
  file->fd_ = fd;
  file->readOnly_ = options.readOnly;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return kErrOpen;
  if (int rc = ShareLock::Acquire(fd, !options.readOnly, options.denyWrite); rc != 0) return rc;
  if (int rc = file->readHeader(); rc != 0) return rc;
  *out = std::move(file);
  return 0;
}

int DbfFile::readHeader() {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return kErrData;
  const std::int64_t fileSize = st.st_size;
  unsigned char head[kFileHeaderSize];
  if (fileSize < kFileHeaderSize + 1 || !FullRead(fd_, head, sizeof head, 0)) return kErrData;
  version_ = head[0];
  if (!KnownVersion(version_)) return kErrData;
  lastUpdate_ = (1900L + head[1]) * 10000 + head[2] * 100 + head[3];
  recordCount_ = static_cast<long>(Le32(head + 4));
  headerLength_ = Le16(head + 8);
  const int recordLength = Le16(head + 10);
  codePageMark_ = head[29];
  if (headerLength_ < kFileHeaderSize + 1 || headerLength_ > fileSize || recordLength < 1)
    return kErrData;

  std::string descriptors(static_cast<std::size_t>(headerLength_ - kFileHeaderSize), '\0');
  if (!FullRead(fd_, descriptors.data(), descriptors.size(), kFileHeaderSize)) return kErrData;
  RecordLayout layout;
  layout.recordLength = recordLength;
  int offset = 1;
  std::size_t pos = 0;
  bool terminated = false;
  while (pos < descriptors.size()) {
    if (descriptors[pos] == kHeaderEnd) {
      terminated = true;
      break;
    }
    if (pos + kDescriptorSize > descriptors.size()) return kErrData;
    const auto* d = reinterpret_cast<const unsigned char*>(descriptors.data() + pos);
    FieldDescriptor field;
    field.name.assign(reinterpret_cast<const char*>(d), strnlen(reinterpret_cast<const char*>(d), 11));
    if (field.name.empty()) return kErrData;
    field.type = static_cast<char>(d[11]);
    field.length = d[16];
    field.decimals = d[17];
    field.flags = d[18];
    // Character columns wider than 255 bytes keep the high byte of their
    // width where other types keep decimals.
    if (field.type == 'C' && field.decimals != 0) {
      field.length += 256 * field.decimals;
      field.decimals = 0;
    }
    const int fixed = FixedWidth(field.type, isVisualFoxPro());
    if (field.length < 1 || (fixed != 0 && field.length != fixed &&
                             !((field.type == 'M' || field.type == 'G' || field.type == 'P') &&
                               (field.length == 4 || field.length == 10))))
      return kErrData;
    field.offset = offset;
    offset += field.length;
    if (offset > recordLength) return kErrData;
    layout.fields.push_back(std::move(field));
    pos += kDescriptorSize;
  }
  if (!terminated || layout.fields.empty()) return kErrData;
  const std::int64_t needed =
      std::int64_t(headerLength_) + std::int64_t(recordCount_) * std::int64_t(recordLength);
  if (needed > fileSize) return kErrData;
  layout_ = std::move(layout);
  return 0;
}

int DbfFile::refresh() {
  // While this open holds the append lock the header is its own to write.
  if (appendLocked_) return 0;
  unsigned char count[4];
  if (!FullRead(fd_, count, sizeof count, 4)) return kErrData;
  const long fresh = static_cast<long>(Le32(count));
  if (fresh == recordCount_) return 0;
  dropCache();
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return kErrData;
  if (std::int64_t(headerLength_) + std::int64_t(fresh) * recordLength() > st.st_size) return kErrData;
  recordCount_ = fresh;
  return 0;
}

void DbfFile::setReadCache(bool on) {
  cacheOn_ = on;
  dropCache();
  if (!on) unmap();
}

void DbfFile::unmap() const {
  if (map_) ::munmap(const_cast<char*>(map_), mapLength_);
  map_ = nullptr;
  mapLength_ = 0;
}

bool DbfFile::mapRecord(long recno, std::string* record) const {
  const std::size_t width = static_cast<std::size_t>(recordLength());
  const std::size_t end = std::size_t(headerLength_) + std::size_t(recno) * width;
  if (end > mapLength_) {
    // The table grew (or nothing is mapped yet): map what the file holds now.
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || std::size_t(st.st_size) < end) return false;
    unmap();
    void* map = ::mmap(nullptr, std::size_t(st.st_size), PROT_READ, MAP_SHARED, fd_, 0);
    if (map == MAP_FAILED) return false;
    map_ = static_cast<const char*>(map);
    mapLength_ = std::size_t(st.st_size);
  }
  record->assign(map_ + (end - width), width);
  return true;
}

int DbfFile::readRecords(long first, long count, char* out) const {
  if (first < 1 || count < 0 || first - 1 > recordCount_ - count) return kErrStructure;
  const std::size_t width = static_cast<std::size_t>(recordLength());
  const long stored = storedCount();
  const long fromFile = std::clamp(stored - first + 1, 0L, count);
  if (fromFile > 0) {
    const off_t offset = off_t(headerLength_) + off_t(first - 1) * recordLength();
    if (!FullRead(fd_, out, std::size_t(fromFile) * width, offset)) return kErrData;
  }
  if (fromFile < count) {
    const std::size_t from = std::size_t(first + fromFile - stored - 1) * width;
    std::memcpy(out + std::size_t(fromFile) * width, pending_.data() + from, std::size_t(count - fromFile) * width);
  }
  return 0;
}

int DbfFile::readRecord(long recno, std::string* record) const {
  if (recno < 1 || recno > recordCount_) return kErrStructure;
  const std::size_t width = static_cast<std::size_t>(recordLength());
  const long stored = storedCount();
  if (cacheOn_ && recno <= stored) {
    if (mapRecord(recno, record)) return 0;
    if (recno < cacheFirst_ || recno >= cacheFirst_ + cacheCount_) {
      const long perBlock = std::max<long>(1, 32768 / recordLength());
      const long first = (recno - 1) / perBlock * perBlock + 1;
      const long count = std::min(perBlock, stored - first + 1);
      cache_.resize(std::size_t(count) * width);
      cacheCount_ = 0;
      if (int rc = readRecords(first, count, cache_.data()); rc != 0) return rc;
      cacheFirst_ = first;
      cacheCount_ = count;
    }
    record->assign(cache_, std::size_t(recno - cacheFirst_) * width, width);
    return 0;
  }
  record->resize(width);
  return readRecords(recno, 1, record->data());
}

int DbfFile::writeRecord(long recno, std::string_view record) {
  if (readOnly_) return kErrReadOnly;
  if (recno < 1 || recno > recordCount_ || record.size() != std::size_t(recordLength()))
    return kErrStructure;
  dropCache();
  if (const long stored = storedCount(); recno > stored) {
    pending_.replace(std::size_t(recno - stored - 1) * record.size(), record.size(), record);
    headerDirty_ = true;
    return 0;
  }
  const off_t offset = off_t(headerLength_) + off_t(recno - 1) * recordLength();
  if (int error = FullWrite(fd_, record.data(), record.size(), offset)) return WriteFailed(path_, error);
  headerDirty_ = true;
  return 0;
}

int DbfFile::append(std::string_view record, long* recno) {
  if (readOnly_) return kErrReadOnly;
  if (record.size() != std::size_t(recordLength())) return kErrStructure;
  // Without the append lock another process may have appended meanwhile.
  if (!appendLocked_) {
    if (int rc = refresh(); rc != 0) return rc;
  }
  if (recordCount_ >= 0x7FFFFFFFL) return kErrWrite;
  if (pending_.size() + record.size() > kPendingBytes && !pending_.empty()) {
    if (int rc = writePending(); rc != 0) return rc;
  }
  pending_.append(record);
  ++recordCount_;
  headerDirty_ = true;
  countDirty_ = true;
  *recno = recordCount_;
  // Under the append lock no other writer appends meanwhile: the records
  // are gathered and written in blocks.
  if (appendLocked_) return 0;
  // Otherwise others see the record at once, and a failed write adds nothing.
  if (int rc = writePending(); rc != 0) {
    pending_.clear();
    --recordCount_;
    return rc;
  }
  return writeHeader();
}

int DbfFile::writePending() {
  if (pending_.empty()) return 0;
  const off_t offset = off_t(headerLength_) + off_t(storedCount()) * recordLength();
  pending_.push_back(kFileEnd);
  const int error = FullWrite(fd_, pending_.data(), pending_.size(), offset);
  pending_.pop_back();
  if (error) return WriteFailed(path_, error);  // kept: writing again at the same place is harmless
  pending_.clear();
  return 0;
}

int DbfFile::writeHeader() {
  // The record count is written only by the handle that appended: a handle
  // that merely changed records may hold a count that another process has
  // grown since, and writing it back would hide (and let the next append
  // overwrite) the records appended meanwhile. Such a handle stamps the date.
  unsigned char head[8];
  head[0] = version_;
  TodayYmd(head + 1);
  PutLe32(head + 4, static_cast<std::uint32_t>(recordCount_));
  const std::size_t length = countDirty_ ? sizeof head : 4;
  if (int error = FullWrite(fd_, head, length, 0)) return WriteFailed(path_, error);
  headerDirty_ = false;
  countDirty_ = false;
  return 0;
}

int DbfFile::flush() {
  if (readOnly_) return 0;
  // Records before the count that covers them.
  if (int rc = writePending(); rc != 0) return rc;
  return headerDirty_ ? writeHeader() : 0;
}

int DbfFile::dropLastAppend() {
  if (readOnly_ || recordCount_ < 1) return kErrStructure;
  const std::size_t width = static_cast<std::size_t>(recordLength());
  dropCache();
  if (pending_.size() >= width) {
    pending_.resize(pending_.size() - width);
    --recordCount_;
    return 0;
  }
  --recordCount_;
  headerDirty_ = countDirty_ = true;
  if (int rc = writeHeader(); rc != 0) return rc;
  const off_t end = off_t(headerLength_) + off_t(recordCount_) * off_t(width);
  const char mark = kFileEnd;
  if (FullWrite(fd_, &mark, 1, end) == 0 && ::ftruncate(fd_, end + 1) != 0) {
    // A longer file than the count says is harmless: the next append overwrites it.
  }
  return 0;
}

std::string DbfFile::blankRecord() const {
  std::string record(static_cast<std::size_t>(recordLength()), ' ');
  for (const FieldDescriptor& f : layout_.fields) {
    const bool binary = VisualFoxProType(f.type) || f.type == '0' ||
                        ((f.type == 'M' || f.type == 'G' || f.type == 'P') && f.length == 4);
    if (binary) std::memset(record.data() + f.offset, 0, static_cast<std::size_t>(f.length));
  }
  return record;
}

int DbfFile::create(const std::string& path, const std::vector<FieldDescriptor>& columns,
                    unsigned char codePageMark, std::unique_ptr<DbfFile>* out) {
  out->reset();
  if (columns.empty() || columns.size() > 255) return kErrStructure;
  bool visual = false, memo = false;
  for (const FieldDescriptor& c : columns) {
    visual = visual || VisualFoxProType(c.type);
    memo = memo || c.type == 'M';
  }
  int recordLength = 1;
  for (const FieldDescriptor& c : columns) {
    const int fixed = FixedWidth(c.type, visual);
    const int length = fixed != 0 ? fixed : c.length;
    const bool known = std::strchr("CNFDLIBTYM", c.type) != nullptr && c.type != '\0';
    if (!known || c.name.empty() || c.name.size() > 10 || length < 1 ||
        (c.type == 'C' && length > 254) || ((c.type == 'N' || c.type == 'F') && length > 20) ||
        c.decimals < 0 || c.decimals > 15 ||
        ((c.type == 'N' || c.type == 'F') && c.decimals > 0 && c.decimals > length - 2))
      return kErrStructure;
    recordLength += length;
  }
  if (recordLength > 65535) return kErrStructure;
  const int headerLength = kFileHeaderSize + kDescriptorSize * int(columns.size()) + 1 +
                           (visual ? kBacklinkSize : 0);
  std::string header(static_cast<std::size_t>(headerLength), '\0');
  auto* h = reinterpret_cast<unsigned char*>(header.data());
  h[0] = visual ? 0x30 : (memo ? 0xF5 : 0x03);
  TodayYmd(h + 1);
  PutLe32(h + 4, 0);
  PutLe16(h + 8, static_cast<std::uint16_t>(headerLength));
  PutLe16(h + 10, static_cast<std::uint16_t>(recordLength));
  h[28] = memo ? 0x02 : 0x00;
  h[29] = codePageMark;
  int offset = 1;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const FieldDescriptor& c = columns[i];
    unsigned char* d = h + kFileHeaderSize + kDescriptorSize * i;
    for (std::size_t k = 0; k < c.name.size(); ++k)
      d[k] = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c.name[k])));
    d[11] = static_cast<unsigned char>(c.type);
    PutLe32(d + 12, static_cast<std::uint32_t>(offset));
    const int fixed = FixedWidth(c.type, visual);
    const int length = fixed != 0 ? fixed : c.length;
    d[16] = static_cast<unsigned char>(length);
    d[17] = static_cast<unsigned char>((c.type == 'N' || c.type == 'F' || c.type == 'B') ? c.decimals : 0);
    offset += length;
  }
  h[kFileHeaderSize + kDescriptorSize * columns.size()] = kHeaderEnd;
  header.push_back(kFileEnd);

  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return kErrOpen;
  const int error = FullWrite(fd, header.data(), header.size(), 0);
  ::close(fd);
  if (error) {
    ::unlink(path.c_str());
    return WriteFailed(path, error);
  }
  if (memo) {
    // An empty memo file beside the table so that other software opens it:
    // next free block (big-endian) 8, block size 64, 512-byte header.
    std::string memoPath = path;
    const auto dot = memoPath.find_last_of('.');
    const bool upper = dot != std::string::npos && dot + 1 < memoPath.size() &&
                       std::isupper(static_cast<unsigned char>(memoPath[dot + 1]));
    memoPath = (dot == std::string::npos ? memoPath : memoPath.substr(0, dot)) +
               (upper ? ".FPT" : ".fpt");
    std::string memoHeader(512, '\0');
    memoHeader[3] = 8;
    memoHeader[7] = 64;
    int mfd = ::open(memoPath.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int error = mfd < 0 ? errno : FullWrite(mfd, memoHeader.data(), memoHeader.size(), 0);
    if (error) {
      if (mfd >= 0) ::close(mfd);
      ::unlink(path.c_str());
      return WriteFailed(memoPath, error);
    }
    ::close(mfd);
  }
  return open(path, DbfOpenOptions{}, out);
}

int DbfFile::lockRecord(long recno, int attempts) {
  if (recno < 1) return kErrStructure;
  dropCache();  // what another process wrote before its unlock is read fresh
  return RecordLock::Lock(fd_, RecordLock::RecordOffset(recno), attempts, readOnly_);
}

int DbfFile::unlockRecord(long recno) {
  if (recno < 1) return kErrStructure;
  return RecordLock::Unlock(fd_, RecordLock::RecordOffset(recno));
}

int DbfFile::lockTest(long recno) const {
  if (recno < 1) return kErrStructure;
  return RecordLock::HeldByOther(fd_, RecordLock::RecordOffset(recno)) ? kLockedByOther : 0;
}

int DbfFile::lockAppend(int attempts) {
  if (readOnly_) return kErrReadOnly;
  if (appendLocked_) return 0;
  if (int rc = RecordLock::Lock(fd_, RecordLock::kAppendOffset, attempts, false); rc != 0) return rc;
  if (int rc = refresh(); rc != 0) {
    RecordLock::Unlock(fd_, RecordLock::kAppendOffset);
    return rc;
  }
  appendLocked_ = true;
  return 0;
}

int DbfFile::unlockAppend() {
  if (!appendLocked_) return 0;
  if (int rc = flush(); rc != 0) return rc;
  RecordLock::Unlock(fd_, RecordLock::kAppendOffset);
  appendLocked_ = false;
  return 0;
}

DbfSequentialReader::DbfSequentialReader(const DbfFile& file, std::size_t bufferSize)
    : file_(file),
      buffer_(std::max<std::size_t>(bufferSize, static_cast<std::size_t>(file.recordLength()))) {}

void DbfSequentialReader::seekRecord(long from) {
  nextToRead_ = from < 1 ? 1 : from;
  filled_ = used_ = 0;
  recno_ = 0;
  failed_ = false;
}

const char* DbfSequentialReader::next() {
  const std::size_t width = static_cast<std::size_t>(file_.recordLength());
  if (used_ + width > filled_) {
    const long left = file_.recordCount() - nextToRead_ + 1;
    if (left <= 0 || failed_) return nullptr;
    const long fit = static_cast<long>(buffer_.size() / width);
    const long take = std::min(left, fit);
    if (file_.readRecords(nextToRead_, take, buffer_.data()) != 0) {
      failed_ = true;
      return nullptr;
    }
    filled_ = std::size_t(take) * width;
    used_ = 0;
    recno_ = nextToRead_ - 1;
    nextToRead_ += take;
  }
  const char* record = buffer_.data() + used_;
  used_ += width;
  ++recno_;
  return record;
}

}  // namespace vokra
