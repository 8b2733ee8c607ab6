#pragma once
// The per-user settings file: INI text with the semantics of the Windows
// private-profile calls. Section and key names compare without regard to
// case; a write changes only its own line and keeps every other line,
// comment and the order of the file; a missing file reads as defaults and
// the first write creates it. Writes go to a temporary file that is renamed
// over the old one, so a crash never leaves half a file.
#include <filesystem>
#include <string>

namespace vokra {

class ProfileFile {
 public:
  ProfileFile() = default;
  explicit ProfileFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& path() const { return path_; }
  void setPath(std::filesystem::path path) { path_ = std::move(path); }

  // Leading blanks, an optional sign and the leading digits; anything else
  // (or a missing key) gives the default.
  int GetProfileInt(const std::string& section, const std::string& key, int defaultValue) const;
  std::string GetProfileString(const std::string& section, const std::string& key,
                               const std::string& defaultValue) const;
  // Return false when the file could not be written.
  bool WriteProfileInt(const std::string& section, const std::string& key, int value);
  bool WriteProfileString(const std::string& section, const std::string& key,
                          const std::string& value);
  // Removes the key (the line) when present.
  bool DeleteProfileKey(const std::string& section, const std::string& key);

 private:
  std::filesystem::path path_;
};

// The process-wide profile (set up by the application at start; by default a
// profile without a file, which reads defaults and refuses writes).
ProfileFile& Profile();

}  // namespace vokra
