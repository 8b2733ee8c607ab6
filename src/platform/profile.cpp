#include "platform/profile.h"

#include "platform/file_stamp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

namespace vokra {

namespace {

std::string_view Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// Names compare without regard to case: the index hashes them lower-cased.
unsigned char Fold(char c) { return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c))); }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Fold(a[i]) != Fold(b[i])) return false;
  return true;
}

// FNV-1a over the lower-cased bytes, continued from `hash`.
uint64_t FoldedHash(std::string_view name, uint64_t hash = 14695981039346656037ull) {
  for (char c : name) hash = (hash ^ Fold(c)) * 1099511628211ull;
  return hash;
}

uint64_t KeyHash(std::string_view section, std::string_view key) {
  return FoldedHash(key, FoldedHash(section) * 31 + 7);
}

// "[name]" (blanks around allowed) gives name.
std::optional<std::string_view> SectionName(std::string_view line) {
  std::string_view t = Trim(line);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  size_t close = t.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(t.substr(1, close - 1));
}

// "key=value" gives key; comment lines (';' or '#') and lines without '='
// have no key.
std::optional<std::string_view> KeyName(std::string_view line) {
  std::string_view t = Trim(line);
  if (t.empty() || t[0] == ';' || t[0] == '#') return std::nullopt;
  size_t eq = t.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return Trim(t.substr(0, eq));
}

std::string ValueOf(std::string_view line) {
  std::string_view value = Trim(line.substr(line.find('=') + 1));
  // The reader drops one pair of matching quotes around the whole value.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return std::string(value);
}

}  // namespace

// The file read once: its text, its lines, the first section of each name
// and a sorted index of the keys in those sections. Every look-up after that
// is a binary search, so reading many keys of a large file costs one pass
// over it (and a sort) however many keys are read.
struct ProfileFile::Parsed {
  struct Line {
    size_t begin = 0, length = 0;  // the text without its line ending
    size_t ending = 0;             // 0 (the last line without one), 1 or 2
  };
  struct Section {
    int header = -1;       // the "[section]" line
    int lastContent = -1;  // the last key of the section, or the header
  };
  struct Key {
    uint64_t hash = 0;  // KeyHash of its section and name
    int line = -1;
    int section = -1;   // index into sections
    bool operator<(const Key& other) const { return hash < other.hash; }
  };
  std::string content;
  std::vector<Line> lines;
  std::string newline = "\n";     // the ending used for lines a write adds
  std::vector<Section> sections;  // the first section of each name, in file order
  std::vector<Key> keys;          // sorted by hash; of equal hashes the earlier line first
  size_t longLines = 0;
  // What the file was when it was read (device, inode, size, times), and
  // whether that tells a later change apart: file times are coarse, so a
  // file changed in the same few milliseconds as it was read may keep them.
  struct stat identity {};
  bool settled = false;

  std::string_view Text(int line) const {
    return std::string_view(content).substr(lines[line].begin, lines[line].length);
  }
  std::string_view SectionOf(int section) const { return *SectionName(Text(sections[section].header)); }

  explicit Parsed(std::string text) : content(std::move(text)) {
    std::vector<std::pair<uint64_t, int>> sectionHashes;  // sorted by hash, to find a repeated name
    int current = -1;                                     // the section whose keys count, -1 for none
    uint64_t currentHash = 0;
    size_t begin = 0;
    while (begin < content.size()) {
      const size_t newlineAt = content.find('\n', begin);
      Line line{begin, 0, 0};
      if (newlineAt == std::string::npos) {
        line.length = content.size() - begin;
      } else {
        line.length = newlineAt - begin;
        line.ending = 1;
        if (line.length > 0 && content[newlineAt - 1] == '\r') {
          --line.length;
          line.ending = 2;
          newline = "\r\n";
        }
      }
      const int number = static_cast<int>(lines.size());
      lines.push_back(line);
      begin += line.length + line.ending;
      if (line.length > ProfileFile::kMaxLineLength) {
        ++longLines;
        continue;
      }
      const std::string_view text = Text(number);
      if (auto name = SectionName(text)) {
        // Only the first section of a name counts; a later one is not read.
        current = FindSection(sectionHashes, *name);
        if (current >= 0) {
          current = -1;
          continue;
        }
        currentHash = FoldedHash(*name);
        current = static_cast<int>(sections.size());
        sections.push_back({number, number});
        const std::pair<uint64_t, int> entry{currentHash, current};
        sectionHashes.insert(std::upper_bound(sectionHashes.begin(), sectionHashes.end(), entry), entry);
        continue;
      }
      if (current < 0) continue;
      if (auto name = KeyName(text)) {
        sections[current].lastContent = number;
        keys.push_back({FoldedHash(*name, currentHash * 31 + 7), number, current});
      }
    }
    std::stable_sort(keys.begin(), keys.end());
  }

  int FindSection(const std::vector<std::pair<uint64_t, int>>& byHash, std::string_view name) const {
    const uint64_t hash = FoldedHash(name);
    auto it = std::lower_bound(byHash.begin(), byHash.end(), std::pair<uint64_t, int>{hash, -1});
    for (; it != byHash.end() && it->first == hash; ++it)
      if (SameName(SectionOf(it->second), name)) return it->second;
    return -1;
  }

  int FindSection(std::string_view name) const {
    for (size_t i = 0; i < sections.size(); ++i)
      if (SameName(SectionOf(static_cast<int>(i)), name)) return static_cast<int>(i);
    return -1;
  }

  int KeyLine(std::string_view section, std::string_view key) const {
    const Key wanted{KeyHash(section, key), -1, -1};
    for (auto it = std::lower_bound(keys.begin(), keys.end(), wanted); it != keys.end() && it->hash == wanted.hash;
         ++it) {
      if (SameName(*KeyName(Text(it->line)), key) && SameName(SectionOf(it->section), section)) return it->line;
    }
    return -1;
  }
};

namespace {

// A reading is trusted for later reads only when the file's last change is
// this much older than the reading (more than the file times' granularity).
constexpr long long kSettledNs = 50'000'000;

bool SameFile(const struct stat& a, const struct stat& b) { return StampOf(a) == StampOf(b); }

// Writes to a temporary file beside the target, syncs it and renames it over
// the target: a crash leaves either the old or the new file, never half.
bool WriteAtomically(const std::filesystem::path& path, const std::string& content) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::string temp = path.string() + ".tmpXXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  const char* data = content.data();
  size_t left = content.size();
  bool ok = true;
  while (left > 0) {
    ssize_t written = ::write(fd, data, left);
    if (written <= 0) {
      ok = false;
      break;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  if (ok) ok = ::fsync(fd) == 0;
  // Keep the permissions of the file we replace (mkstemp makes it 0600).
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
  ::close(fd);
  if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace

std::shared_ptr<const ProfileFile::Parsed> ProfileFile::Read() const {
  if (path_.empty()) return nullptr;
  struct stat now {};
  {
    std::lock_guard lock(cache_->mutex);
    if (cache_->parsed && cache_->parsed->settled && ::stat(path_.c_str(), &now) == 0 &&
        SameFile(cache_->parsed->identity, now))
      return cache_->parsed;
  }
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  std::shared_ptr<const Parsed> parsed;
  timespec readAt{};
  ::clock_gettime(CLOCK_REALTIME, &readAt);
  if (::fstat(fd, &now) == 0 && S_ISREG(now.st_mode)) {
    std::lock_guard lock(cache_->mutex);
    {
      std::string content;
      content.resize(static_cast<size_t>(now.st_size));
      size_t done = 0;
      for (ssize_t n; done < content.size() && (n = ::read(fd, content.data() + done, content.size() - done)) > 0;)
        done += static_cast<size_t>(n);
      content.resize(done);
      auto fresh = std::make_shared<Parsed>(std::move(content));
      fresh->identity = now;
      fresh->settled = Nanoseconds(readAt) - std::max(Nanoseconds(now.st_mtim), Nanoseconds(now.st_ctim)) > kSettledNs;
      cache_->parsed = fresh;
      parsed = std::move(fresh);
    }
  }
  ::close(fd);
  return parsed;
}

std::optional<std::string> ProfileFile::ReadValue(const std::string& section, const std::string& key) const {
  auto parsed = Read();
  if (!parsed) return std::nullopt;
  const int line = parsed->KeyLine(section, key);
  if (line < 0) return std::nullopt;
  return ValueOf(parsed->Text(line));
}

size_t ProfileFile::IgnoredLongLines() const {
  auto parsed = Read();
  return parsed ? parsed->longLines : 0;
}

// Changes, adds or (with no value) removes one key, keeping every other line
// byte for byte.
bool ProfileFile::UpdateKey(const std::string& section, const std::string& key,
                            const std::optional<std::string>& value) {
  if (path_.empty()) return false;
  std::shared_ptr<const Parsed> read = Read();
  const Parsed empty{std::string()};
  const Parsed& ini = read ? *read : empty;
  std::string content = ini.content;
  const int keyLine = ini.KeyLine(section, key);
  if (keyLine >= 0) {
    const Parsed::Line& line = ini.lines[keyLine];
    // A value that reads back the same is not written again: a change of
    // several settings rewrites (and syncs) the file only for those that differ.
    if (value && ValueOf(ini.Text(keyLine)) == *value) return true;
    if (!value)
      content.erase(line.begin, line.length + line.ending);
    else
      content.replace(line.begin, line.length, key + "=" + *value);
  } else if (!value) {
    return true;
  } else {
    if (!ini.lines.empty() && ini.lines.back().ending == 0) content += ini.newline;
    const std::string added = key + "=" + *value + ini.newline;
    const int found = ini.FindSection(section);
    if (found >= 0) {
      const Parsed::Line& last = ini.lines[ini.sections[found].lastContent];
      // After the section's last key (the file's last line has just got its ending).
      content.insert(last.ending == 0 ? content.size() : last.begin + last.length + last.ending, added);
    } else {
      content += "[" + section + "]" + ini.newline + added;
    }
  }
  return WriteAtomically(path_, content);
}

int ProfileFile::GetProfileInt(const std::string& section, const std::string& key,
                               int defaultValue) const {
  auto value = ReadValue(section, key);
  if (!value) return defaultValue;
  const std::string& s = *value;
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return defaultValue;
  long long n = 0;
  for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
    n = n * 10 + (s[i] - '0');
    if (n > 0xFFFFFFFFLL) n = 0xFFFFFFFFLL;  // saturate; the reader wraps to 32 bits
  }
  if (negative) n = -n;
  return static_cast<int>(static_cast<unsigned int>(n));
}

std::string ProfileFile::GetProfileString(const std::string& section, const std::string& key,
                                          const std::string& defaultValue) const {
  return ReadValue(section, key).value_or(defaultValue);
}

bool ProfileFile::WriteProfileInt(const std::string& section, const std::string& key, int value) {
  return UpdateKey(section, key, std::to_string(value));
}

bool ProfileFile::WriteProfileString(const std::string& section, const std::string& key,
                                     const std::string& value) {
  // A line break inside a value would split it into lines of its own.
  std::string oneLine = value;
  for (char& c : oneLine)
    if (c == '\n' || c == '\r') c = ' ';
  return UpdateKey(section, key, oneLine);
}

bool ProfileFile::DeleteProfileKey(const std::string& section, const std::string& key) {
  return UpdateKey(section, key, std::nullopt);
}

ProfileFile& Profile() {
  static ProfileFile profile;
  return profile;
}

}  // namespace vokra
