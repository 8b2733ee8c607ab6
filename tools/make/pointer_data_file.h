#pragma once
// Writes a pointer-addressed data file (PRONEN.DAT, COR4EN.DAT): plain
// texts one after another, each reached through a five-character pointer
// (dictionary/forms/text_pointer.h) stored in a table column.
//
// Layout: one line feed first (byte 0 of a file is never addressable), then
// every text followed by a line feed, so the file also never ends inside a
// text (its last byte is not addressable either). A text given twice is
// stored once and both callers get the same pointer.
#include <cstdint>
#include <fstream>
#include <string>
#include <unordered_map>

namespace vokra::make {

class PointerDataFile {
 public:
  // Starts a new file (replacing an old one); false when it cannot be created.
  bool Create(const std::string& path, std::string* error);
  // Stores a text and gives its five-character pointer. False (nothing
  // stored) when the text is empty, longer than a pointer can address,
  // holds a zero byte, or the file has grown past the last encodable offset.
  bool Add(const std::string& text, std::string* pointer);
  // Writes the rest and closes the file; false on a write error.
  bool Close(std::string* error);

  std::int64_t size() const { return size_; }
  long texts() const { return texts_; }

 private:
  std::string path_;
  std::ofstream out_;
  std::int64_t size_ = 0;
  long texts_ = 0;
  std::unordered_map<std::string, std::string> pointers_;
};

}  // namespace vokra::make
