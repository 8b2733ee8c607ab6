#pragma once
// The per-user settings file: INI text with the semantics of the Windows
// private-profile calls. Section and key names compare without regard to
// case; a write changes only its own line and keeps every other line,
// comment and the order of the file; a missing file reads as defaults and
// the first write creates it. Writes go to a temporary file that is renamed
// over the old one, so a crash never leaves half a file. The file is read
// once and read again only when it changes on disk (another instance, an
// editor), so many reads of a large file cost one pass over it. Lines longer
// than kMaxLineLength are no section and no key (they are kept by writes).
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace vokra {

class ProfileFile {
 public:
  // Longer lines are ignored by the reader (no setting is near this long).
  static constexpr size_t kMaxLineLength = 32768;

  ProfileFile() = default;
  explicit ProfileFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& path() const { return path_; }
  void setPath(std::filesystem::path path) {
    path_ = std::move(path);
    cache_ = std::make_shared<Cache>();
  }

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

  // How many lines of the file the reader ignores for being over-long.
  size_t IgnoredLongLines() const;

 private:
  struct Parsed;
  struct Cache {
    std::mutex mutex;
    std::shared_ptr<const Parsed> parsed;
  };
  // The file as it is now: the cached reading when the file is unchanged.
  std::shared_ptr<const Parsed> Read() const;
  std::optional<std::string> ReadValue(const std::string& section, const std::string& key) const;
  bool UpdateKey(const std::string& section, const std::string& key, const std::optional<std::string>& value);

  std::filesystem::path path_;
  std::shared_ptr<Cache> cache_ = std::make_shared<Cache>();
};

// The process-wide profile (set up by the application at start; by default a
// profile without a file, which reads defaults and refuses writes).
ProfileFile& Profile();

}  // namespace vokra
