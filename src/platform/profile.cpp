#include "platform/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <strings.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace vokra {

namespace {

// The file as lines, each with its own line ending, so that a rewrite
// reproduces every untouched line byte for byte.
struct IniLines {
  std::vector<std::string> text;     // line without its ending
  std::vector<std::string> endings;  // "\n", "\r\n" or "" for a last line without one
  std::string newline = "\n";        // the ending used for lines we add
};

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

IniLines SplitLines(const std::string& content) {
  IniLines ini;
  size_t begin = 0;
  while (begin < content.size()) {
    size_t newline = content.find('\n', begin);
    if (newline == std::string::npos) {
      ini.text.push_back(content.substr(begin));
      ini.endings.emplace_back();
      break;
    }
    size_t end = newline;
    std::string ending = "\n";
    if (end > begin && content[end - 1] == '\r') {
      --end;
      ending = "\r\n";
      ini.newline = "\r\n";
    }
    ini.text.push_back(content.substr(begin, end - begin));
    ini.endings.push_back(ending);
    begin = newline + 1;
  }
  return ini;
}

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// "[name]" (blanks around allowed) gives name.
std::optional<std::string> SectionName(const std::string& line) {
  std::string t = Trim(line);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  size_t close = t.find(']');
  if (close == std::string::npos) return std::nullopt;
  return Trim(t.substr(1, close - 1));
}

// "key=value" gives key; comment lines (';' or '#') and lines without '='
// have no key.
std::optional<std::string> KeyName(const std::string& line) {
  std::string t = Trim(line);
  if (t.empty() || t[0] == ';' || t[0] == '#') return std::nullopt;
  size_t eq = t.find('=');
  if (eq == std::string::npos) return std::nullopt;
  return Trim(t.substr(0, eq));
}

std::string ValueOf(const std::string& line) {
  std::string value = Trim(line.substr(line.find('=') + 1));
  // The reader drops one pair of matching quotes around the whole value.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return value;
}

// Where a section starts and ends, and where its key lives.
struct Location {
  int sectionLine = -1;  // the "[section]" line
  int lastContent = -1;  // the last key (or the header) of the section
  int keyLine = -1;
};

Location Locate(const IniLines& ini, const std::string& section, const std::string& key) {
  Location where;
  bool inSection = false;
  for (int i = 0; i < static_cast<int>(ini.text.size()); ++i) {
    if (auto name = SectionName(ini.text[i])) {
      if (where.sectionLine >= 0 && inSection) inSection = false;
      if (where.sectionLine < 0 && SameName(*name, section)) {
        where.sectionLine = where.lastContent = i;
        inSection = true;
      }
      continue;
    }
    if (!inSection) continue;
    if (auto name = KeyName(ini.text[i])) {
      where.lastContent = i;
      if (where.keyLine < 0 && SameName(*name, key)) where.keyLine = i;
    }
  }
  return where;
}

std::optional<std::string> ReadValue(const std::filesystem::path& path, const std::string& section,
                                     const std::string& key) {
  if (path.empty()) return std::nullopt;
  auto content = ReadWholeFile(path);
  if (!content) return std::nullopt;
  IniLines ini = SplitLines(*content);
  Location where = Locate(ini, section, key);
  if (where.keyLine < 0) return std::nullopt;
  return ValueOf(ini.text[where.keyLine]);
}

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

std::string Join(const IniLines& ini) {
  std::string out;
  for (size_t i = 0; i < ini.text.size(); ++i) out += ini.text[i] + ini.endings[i];
  return out;
}

// Changes, adds or (with no value) removes one key, keeping every other line.
bool UpdateKey(const std::filesystem::path& path, const std::string& section,
               const std::string& key, const std::optional<std::string>& value) {
  if (path.empty()) return false;
  IniLines ini = SplitLines(ReadWholeFile(path).value_or(""));
  Location where = Locate(ini, section, key);
  auto insertLine = [&](int at, const std::string& text) {
    ini.text.insert(ini.text.begin() + at, text);
    ini.endings.insert(ini.endings.begin() + at, ini.newline);
  };
  if (where.keyLine >= 0) {
    if (!value) {
      ini.text.erase(ini.text.begin() + where.keyLine);
      ini.endings.erase(ini.endings.begin() + where.keyLine);
    } else {
      ini.text[where.keyLine] = key + "=" + *value;
    }
  } else if (!value) {
    return true;
  } else {
    if (!ini.endings.empty() && ini.endings.back().empty()) ini.endings.back() = ini.newline;
    if (where.sectionLine >= 0) {
      insertLine(where.lastContent + 1, key + "=" + *value);
    } else {
      insertLine(static_cast<int>(ini.text.size()), "[" + section + "]");
      insertLine(static_cast<int>(ini.text.size()), key + "=" + *value);
    }
  }
  return WriteAtomically(path, Join(ini));
}

}  // namespace

int ProfileFile::GetProfileInt(const std::string& section, const std::string& key,
                               int defaultValue) const {
  auto value = ReadValue(path_, section, key);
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
  return ReadValue(path_, section, key).value_or(defaultValue);
}

bool ProfileFile::WriteProfileInt(const std::string& section, const std::string& key, int value) {
  return UpdateKey(path_, section, key, std::to_string(value));
}

bool ProfileFile::WriteProfileString(const std::string& section, const std::string& key,
                                     const std::string& value) {
  // A line break inside a value would split it into lines of its own.
  std::string oneLine = value;
  for (char& c : oneLine)
    if (c == '\n' || c == '\r') c = ' ';
  return UpdateKey(path_, section, key, oneLine);
}

bool ProfileFile::DeleteProfileKey(const std::string& section, const std::string& key) {
  return UpdateKey(path_, section, key, std::nullopt);
}

ProfileFile& Profile() {
  static ProfileFile profile;
  return profile;
}

}  // namespace vokra
