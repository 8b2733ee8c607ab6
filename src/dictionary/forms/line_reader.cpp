#include "dictionary/forms/line_reader.h"

#include <algorithm>
#include <cstring>

namespace vokra {

namespace {
constexpr std::size_t kLineBlock = 1 << 20;
}

bool LineReader::Open(const std::filesystem::path& path) {
  buffer_.clear();
  pos_ = 0;
  fileOffset_ = 0;
  atEnd_ = false;
  failed_ = false;
  skipLf_ = false;
  if (!file_.Open(path)) {
    failed_ = true;
    return false;
  }
  return true;
}

// Moves the unread rest to the front and appends the next block.
bool LineReader::Fill() {
  if (atEnd_ || !file_.isOpen()) return false;
  buffer_.erase(0, pos_);
  pos_ = 0;
  // Never ask for more than the file still holds (small files stay small).
  const std::int64_t left = file_.size() - fileOffset_;
  const std::size_t want =
      left <= 0 ? 1 : static_cast<std::size_t>(std::min<std::int64_t>(left, kLineBlock));
  std::string block;
  if (!file_.ReadAt(fileOffset_, want, &block)) {
    failed_ = true;
    atEnd_ = true;
    return false;
  }
  fileOffset_ += static_cast<std::int64_t>(block.size());
  if (block.size() < want) atEnd_ = true;
  buffer_ += block;
  return !block.empty();
}

bool LineReader::Next(std::string_view* line) {
  std::size_t scanned = 0;  // bytes after pos_ already known to hold no line end
  for (;;) {
    if (skipLf_ && pos_ < buffer_.size()) {
      if (buffer_[pos_] == '\n') ++pos_;
      skipLf_ = false;
    }
    const char* begin = buffer_.data() + pos_;
    const char* from = begin + scanned;
    std::size_t left = buffer_.size() - pos_ - scanned;
    const char* lf = static_cast<const char*>(std::memchr(from, '\n', left));
    const char* cr = static_cast<const char*>(std::memchr(from, '\r', lf ? lf - from : left));
    const char* end = cr ? cr : lf;
    if (end) {
      *line = std::string_view(begin, end - begin);
      pos_ = static_cast<std::size_t>(end - buffer_.data()) + 1;
      skipLf_ = (end == cr);
      return true;
    }
    scanned = buffer_.size() - pos_;
    if (!Fill()) {
      if (skipLf_ && pos_ < buffer_.size() && buffer_[pos_] == '\n') ++pos_;
      skipLf_ = false;
      if (pos_ >= buffer_.size()) return false;
      *line = std::string_view(buffer_.data() + pos_, buffer_.size() - pos_);
      pos_ = buffer_.size();
      return true;
    }
  }
}

}  // namespace vokra
