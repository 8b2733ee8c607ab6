#include "platform/settings/autostart.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/settings/settings_paths.h"

namespace vokra {

namespace {

std::string ConfigHome() {
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
    return WithTrailingSeparator(config);
  if (const char* home = std::getenv("HOME"); home && *home)
    return WithTrailingSeparator(home) + ".config/";
  return {};
}

std::string Trim(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return {};
  size_t end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

// The Exec value of a desktop entry ("" when the key is absent).
std::string ReadExecLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::string trimmed = Trim(line);
    if (trimmed.rfind("Exec", 0) != 0) continue;
    size_t equals = trimmed.find('=');
    if (equals == std::string::npos || Trim(trimmed.substr(4, equals - 4)) != "") continue;
    std::string value = trimmed.substr(equals + 1);
    return value.size() > 512 ? value.substr(0, 512) : value;
  }
  return {};
}

// Desktop-entry quoting: inside double quotes, '"', '`', '$' and '\' are escaped.
std::string Quote(const std::string& path) {
  std::string quoted = "\"";
  for (char c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

std::string NormalPath(const std::string& path) {
  return std::filesystem::path(Trim(path)).lexically_normal().string();
}

}  // namespace

std::string AutoStartEntryPath() {
  std::string home = ConfigHome();
  return home.empty() ? std::string() : home + "autostart/vokra32.desktop";
}

std::string ExecutableOfCommand(const std::string& command) {
  std::string text = Trim(command);
  if (!text.empty() && text[0] == '"') {
    std::string path;
    for (size_t i = 1; i < text.size(); ++i) {
      if (text[i] == '\\' && i + 1 < text.size()) {
        path += text[++i];
      } else if (text[i] == '"') {
        return path;
      } else {
        path += text[i];
      }
    }
    return {};  // an unterminated quote names nothing
  }
  size_t flag = text.find(" /");
  return Trim(flag == std::string::npos ? text : text.substr(0, flag));
}

bool IsAutoStartOn(const std::string& executablePath) {
  std::string entry = AutoStartEntryPath();
  if (entry.empty() || executablePath.empty()) return false;
  std::string program = ExecutableOfCommand(ReadExecLine(entry));
  return !program.empty() && NormalPath(program) == NormalPath(executablePath);
}

bool IsAutoStartOn() { return IsAutoStartOn(ExecutablePath()); }

int SetAutoStart(bool on, const std::string& executablePath) {
  std::string entry = AutoStartEntryPath();
  if (entry.empty()) return ENOENT;
  if (!CreateFolderPath(DirectoryPart(entry))) return errno ? errno : EACCES;
  std::ostringstream text;
  text << "[Desktop Entry]\nType=Application\nName=Vokra\n";
  if (on)
    text << "Exec=" << Quote(executablePath) << " /l\n";
  else
    text << "Exec=\nHidden=true\n";
  std::string temporary = entry + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return errno ? errno : EACCES;
    out << text.str();
    out.flush();
    if (!out) {
      std::filesystem::remove(temporary);
      return EIO;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, entry, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return EIO;
  }
  return 0;
}

int SetAutoStart(bool on) { return SetAutoStart(on, ExecutablePath()); }

}  // namespace vokra
