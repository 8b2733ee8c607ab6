#include "platform/settings/profile_placement.h"

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/folders.h"
#include "platform/profile.h"
#include "platform/settings/settings_paths.h"

namespace vokra {

namespace {

// "vokra" -> "vokra.INI"; "VOKRADI.EXE" -> "VOKRADI.INI".
std::string WithExtension(const std::string& name, const char* extension) {
  return WithoutExtension(name) + "." + extension;
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t written = ::write(fd, data, size);
    if (written < 0) return false;
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

bool CopyFileBytes(const std::string& from, const std::string& to) {
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  std::string temporary = to + ".part";
  int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) {
    ::close(in);
    return false;
  }
  bool ok = true;
  char block[500];
  for (;;) {
    ssize_t got = ::read(in, block, sizeof block);
    if (got == 0) break;
    if (got < 0 || !WriteAll(out, block, static_cast<size_t>(got))) {
      ok = false;
      break;
    }
  }
  ::close(in);
  if (::close(out) != 0) ok = false;
  if (ok && std::rename(temporary.c_str(), to.c_str()) != 0) ok = false;
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

std::string ChooseProfileFile(const ProfilePlaces& places) {
  const std::string iniName = WithExtension(places.executableName, "INI");
  if (places.userFolder.empty()) return iniName;
  const std::string program = WithTrailingSeparator(places.programFolder);
  const std::string seed = program + WithExtension(places.executableName, "CFG");
  const std::string candidate = WithTrailingSeparator(places.userFolder) + iniName;
  if (FileExists(candidate)) return candidate;
  CopyFileBytes(seed, candidate);
  if (FileExists(candidate)) return candidate;
  // Without a seed there is nothing to copy: the per-user file starts empty
  // (defaults) and is created by the first write, rather than settings of
  // every user going into the program folder.
  std::error_code error;
  if (!FileExists(seed) && std::filesystem::is_directory(places.userFolder, error)) return candidate;
  const std::string fallback = program + iniName;
  if (!FileExists(fallback)) CopyFileBytes(seed, fallback);
  return fallback;
}

std::string PlaceProfileFile() {
  ProfilePlaces places;
  places.programFolder = ProgramFolder().string();
  places.userFolder = GetUserDataFolder();
  places.executableName = FileNamePart(ExecutablePath());
  if (places.executableName.empty()) places.executableName = "vokra";
  std::string chosen = ChooseProfileFile(places);
  Profile().setPath(chosen);
  return chosen;
}

}  // namespace vokra
