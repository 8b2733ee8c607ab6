#pragma once
// Where the per-user profile file lives, decided once at start-up before
// anything reads a setting.
#include <string>

namespace vokra {

struct ProfilePlaces {
  std::string programFolder;   // holds the seed file <name>.CFG and the fallback <name>.INI
  std::string userFolder;      // the per-user data folder ("" when the system names none)
  std::string executableName;  // base name of the running program, e.g. "vokra"
};

// The profile file for these places:
//  - the per-user <name>.INI when it exists;
//  - otherwise a copy of the seed file made there, when the copy succeeds;
//  - without a seed file, that per-user file all the same (created by the
//    first write);
//  - otherwise the program folder's <name>.INI (seeded the same way when possible);
//  - with no per-user folder at all, the bare name <name>.INI.
// The copy is written to a temporary name and renamed into place, so a failed
// copy never leaves a half profile behind.
std::string ChooseProfileFile(const ProfilePlaces& places);

// The places of the running program; then ChooseProfileFile, and points the
// process-wide profile at the result. Returns the chosen path.
std::string PlaceProfileFile();

// Copies a file byte for byte; false when the source cannot be read or the
// target cannot be written (no target is left behind then).
bool CopyFileBytes(const std::string& from, const std::string& to);

}  // namespace vokra
