#include "dictionary/set/headword_copy.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

#include "text/substring_search.h"

namespace vokra {

namespace {

// A write made this long before the copy was begun left times that a later
// write cannot repeat, on every file system the program meets (some keep
// seconds, FAT two of them).
constexpr std::int64_t kSettledNs = 3'000'000'000;
// Room reserved per record (a headword and its line end, most are shorter).
constexpr size_t kAverageLine = 12;

// The saved file: a header of kHeaderSize bytes (magic, type width, file
// count, record count, text size, then one stamp per file), the line starts
// (4 bytes each), the pads (1 byte each), the types, the text. Numbers in
// the machine's own byte order: the file is a cache of this machine's.
constexpr char kMagic[8] = {'V', 'K', 'H', 'W', 'C', 'P', 'Y', '1'};
constexpr size_t kMaxFiles = 2;
struct SavedHeader {
  char magic[8];
  std::uint32_t typeWidth, files;
  std::uint64_t records, textSize;
  FileStamp stamps[kMaxFiles];
};
constexpr size_t kHeaderSize = 128;
static_assert(sizeof(SavedHeader) <= kHeaderSize);

bool WriteAll(int fd, const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, bytes, size);
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

void HeadwordCopy::Clear() {
  text_ = {};
  types_ = {};
  starts_ = nullptr;
  pads_ = nullptr;
  records_ = 0;
  ownText_.clear();
  ownTypes_.clear();
  ownStarts_.clear();
  ownPads_.clear();
  mapping_.reset();
  found_[0] = found_[1] = Found();
  stamps_.clear();
  trusted_ = false;
}

void HeadwordCopy::Start(std::vector<std::string> paths, int typeWidth, long records) {
  Clear();
  typeWidth_ = std::max(typeWidth, 0);
  const size_t expected = static_cast<size_t>(std::max(records, 0L));
  ownText_.reserve(expected * kAverageLine);
  ownStarts_.reserve(expected);
  ownPads_.reserve(expected);
  ownTypes_.reserve(expected * static_cast<size_t>(typeWidth_));
  paths_ = std::move(paths);
  for (const std::string& path : paths_) stamps_.push_back(StampOf(path));
}

bool HeadwordCopy::AddPair(std::string_view text, std::string_view type) {
  const size_t kept = text.find_last_not_of(' ') + 1;  // npos + 1 == 0: all blanks
  const size_t pad = text.size() - kept;
  if (pad >= kNoPair || ownText_.size() + kept + 1 > std::numeric_limits<std::uint32_t>::max()) return false;
  ownStarts_.push_back(static_cast<std::uint32_t>(ownText_.size()));
  ownText_.append(text.substr(0, kept));
  ownText_ += '\n';
  ownPads_.push_back(static_cast<std::uint8_t>(pad));
  const size_t width = static_cast<size_t>(typeWidth_);
  ownTypes_.append(type.substr(0, width));
  ownTypes_.append(width - std::min(type.size(), width), ' ');
  View();
  return true;
}

void HeadwordCopy::AddOther(std::string_view type) {
  ownStarts_.push_back(static_cast<std::uint32_t>(ownText_.size()));
  ownText_ += '\n';
  ownPads_.push_back(kNoPair);
  const size_t width = static_cast<size_t>(typeWidth_);
  ownTypes_.append(type.substr(0, width));
  ownTypes_.append(width - std::min(type.size(), width), ' ');
  View();
}

void HeadwordCopy::View() {
  text_ = ownText_;
  types_ = ownTypes_;
  starts_ = ownStarts_.data();
  pads_ = ownPads_.data();
  records_ = static_cast<long>(ownPads_.size());
}

void HeadwordCopy::Finish(std::int64_t startedNs) {
  View();
  trusted_ = stamps_.size() <= kMaxFiles;
  for (const FileStamp& stamp : stamps_)
    if (stamp.size < 0 || stamp.modified > startedNs - kSettledNs) trusted_ = false;
}

bool HeadwordCopy::Current() const {
  if (!trusted_) return false;
  for (size_t i = 0; i < paths_.size(); ++i)
    if (StampOf(paths_[i]) != stamps_[i]) return false;
  return true;
}

bool HeadwordCopy::Save(const std::string& path) const {
  if (!trusted_ || records_ == 0) return false;
  SavedHeader header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.typeWidth = static_cast<std::uint32_t>(typeWidth_);
  header.files = static_cast<std::uint32_t>(stamps_.size());
  header.records = static_cast<std::uint64_t>(records_);
  header.textSize = text_.size();
  std::copy(stamps_.begin(), stamps_.end(), header.stamps);
  char block[kHeaderSize] = {};
  std::memcpy(block, &header, sizeof header);
  const std::string temporary = path + ".new" + std::to_string(::getpid());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, block, sizeof block) &&
                       WriteAll(fd, starts_, static_cast<size_t>(records_) * sizeof *starts_) &&
                       WriteAll(fd, pads_, static_cast<size_t>(records_)) &&
                       WriteAll(fd, types_.data(), types_.size()) && WriteAll(fd, text_.data(), text_.size());
  if (::close(fd) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

bool HeadwordCopy::Load(const std::string& path, std::vector<std::string> paths, int typeWidth) {
  Clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  void* map = MAP_FAILED;
  if (::fstat(fd, &status) == 0 && static_cast<size_t>(status.st_size) >= kHeaderSize)
    map = ::mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  ::close(fd);
  if (map == MAP_FAILED) return false;
  const size_t size = static_cast<size_t>(status.st_size);
  mapping_ = std::shared_ptr<const void>(map, [size](const void* p) { ::munmap(const_cast<void*>(p), size); });
  const char* bytes = static_cast<const char*>(map);
  SavedHeader header;
  std::memcpy(&header, bytes, sizeof header);
  const std::uint64_t records = header.records;
  const std::uint64_t width = header.typeWidth;
  // Sizes first, each checked before it is multiplied, then the stamps.
  bool usable = std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 && header.files == paths.size() &&
                header.files <= kMaxFiles && static_cast<int>(width) == typeWidth && records > 0 &&
                records < size && width < 256 && header.textSize < size &&
                kHeaderSize + records * (5 + width) + header.textSize == size;
  for (size_t i = 0; usable && i < paths.size(); ++i) usable = StampOf(paths[i]) == header.stamps[i];
  if (!usable) return Clear(), false;
  starts_ = reinterpret_cast<const std::uint32_t*>(bytes + kHeaderSize);
  pads_ = reinterpret_cast<const std::uint8_t*>(bytes + kHeaderSize + records * 4);
  types_ = std::string_view(bytes + kHeaderSize + records * 5, records * width);
  text_ = std::string_view(bytes + kHeaderSize + records * (5 + width), header.textSize);
  records_ = static_cast<long>(records);
  typeWidth_ = static_cast<int>(width);
  // Every line must lie inside the text and end where the next begins.
  bool whole = starts_[0] == 0 && !text_.empty() && text_.back() == '\n';
  for (long i = 1; whole && i < records_; ++i)
    whole = starts_[i] > starts_[i - 1] && starts_[i] < text_.size() && text_[starts_[i] - 1] == '\n';
  if (!whole) return Clear(), false;
  paths_ = std::move(paths);
  stamps_.assign(header.stamps, header.stamps + header.files);
  trusted_ = true;
  return true;
}

size_t HeadwordCopy::FindFrom(int slot, std::string_view needle, size_t from) const {
  Found& found = found_[slot];
  if (found.needle != needle || found.from > from || found.at < from) {
    found.needle = needle;
    found.at = FindSubstring(text_, needle, from);  // npos is above every offset
  }
  found.from = from;
  return found.at;
}

long HeadwordCopy::RecordAt(size_t offset) const {
  const std::uint32_t* after = std::upper_bound(starts_, starts_ + records_, offset);
  return static_cast<long>(after - starts_);
}

long HeadwordCopy::NextCandidate(long from, std::string_view a, std::string_view b) const {
  if (from < 1 || from > records_) return 0;
  if (a.empty() || b.empty()) return from;
  // Every text containing the longer needle contains the shorter one when
  // the one lies inside the other: one search does for both.
  if (b.find(a) != std::string_view::npos) b = a;
  else if (a.find(b) != std::string_view::npos) a = b;
  const size_t start = starts_[from - 1];
  size_t at = FindFrom(0, a, start);
  if (b != a) at = std::min(at, FindFrom(1, b, start));
  return at == std::string_view::npos ? 0 : RecordAt(at);
}

void HeadwordCopy::TextOf(long record, std::string* text) const {
  const size_t start = starts_[record - 1];
  const size_t end = record < records_ ? starts_[record] - 1 : text_.size() - 1;
  text->assign(text_.substr(start, end - start));
  if (pads_[record - 1] != kNoPair) text->append(pads_[record - 1], ' ');
}

std::string_view HeadwordCopy::TypeOf(long record) const {
  return types_.substr(static_cast<size_t>(record - 1) * static_cast<size_t>(typeWidth_),
                       static_cast<size_t>(typeWidth_));
}

}  // namespace vokra
