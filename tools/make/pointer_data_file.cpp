#include "pointer_data_file.h"

#include "dictionary/forms/text_pointer.h"

namespace vokra::make {

bool PointerDataFile::Create(const std::string& path, std::string* error) {
  path_ = path;
  size_ = 0;
  texts_ = 0;
  pointers_.clear();
  out_.open(path, std::ios::binary | std::ios::trunc);
  if (!out_) {
    *error = "cannot create " + path;
    return false;
  }
  out_.put('\n');
  size_ = 1;
  return true;
}

bool PointerDataFile::Add(const std::string& text, std::string* pointer) {
  if (!out_.is_open() || text.empty() || text.find('\0') != std::string::npos) return false;
  if (auto known = pointers_.find(text); known != pointers_.end()) {
    *pointer = known->second;
    return true;
  }
  TextPointer at{size_, static_cast<int>(std::min<std::size_t>(text.size(), kMaxPointerLength + 1))};
  if (text.size() > static_cast<std::size_t>(kMaxPointerLength) || !EncodePointer(at, pointer))
    return false;
  out_.write(text.data(), static_cast<std::streamsize>(text.size()));
  out_.put('\n');
  size_ += static_cast<std::int64_t>(text.size()) + 1;
  ++texts_;
  pointers_.emplace(text, *pointer);
  return true;
}

bool PointerDataFile::Close(std::string* error) {
  if (!out_.is_open()) return true;
  out_.close();
  pointers_.clear();
  if (out_.fail()) {
    *error = "cannot write " + path_;
    return false;
  }
  return true;
}

}  // namespace vokra::make
