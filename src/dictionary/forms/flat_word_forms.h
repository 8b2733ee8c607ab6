#pragma once
// The flat word-form file ("COR." + language code): the word-form table as
// plain text, used when the table itself is missing. Held whole in memory.
//
// Lines end with CR and/or LF. A line is: optional blanks, the form,
// optional blanks, two backslashes, the text. The text runs to the end of the
// line; at most 241 bytes of it are used. Forms match byte for byte.
#include <filesystem>
#include <string>
#include <string_view>

namespace vokra {

class FlatWordForms {
 public:
  static constexpr std::size_t kMaxFileBytes = 60'000'000;
  static constexpr std::size_t kMaxText = 241;

  // Reads the file (at most kMaxFileBytes of it). False, and nothing held,
  // when it cannot be read whole. A file longer than the cap keeps only its
  // complete lines, so no line is ever seen cut short.
  bool Load(const std::filesystem::path& path);
  // Takes the bytes of a file directly (tests, fuzzing), with the same rule
  // for a block longer than the cap.
  void Assign(std::string bytes, std::size_t maxBytes = kMaxFileBytes);
  void Unload();
  bool loaded() const { return loaded_; }
  std::size_t byteCount() const { return bytes_.size(); }

  // The text of the first line whose form is `form`; false when there is none
  // or the form is empty.
  bool Find(std::string_view form, std::string* text) const;

 private:
  bool StartsLine(std::size_t at) const;
  std::string bytes_;
  bool loaded_ = false;
};

}  // namespace vokra
