#pragma once
// Path helpers used throughout the program, and the folders the settings live
// in. Paths are plain text with '/' separators.
#include <string>

namespace vokra {

// The folder part of a path, up to and including the last '/' ("" without one).
std::string DirectoryPart(const std::string& path);
// The file-name part, after the last '/'.
std::string FileNamePart(const std::string& path);
// The extension, after the last '.' of the file-name part; "" when the name has no dot.
std::string ExtensionPart(const std::string& path);
// The path without its extension (cut at the last '.' of the file-name part).
std::string WithoutExtension(const std::string& path);
// Appends '/' unless the text already ends with one; an empty text stays empty.
std::string WithTrailingSeparator(const std::string& folder);
// The full path of the running executable ("" when the system cannot say).
std::string ExecutablePath();

// The per-user data folder with a trailing '/', created (with any missing
// parent) when missing; "" when the system names no configuration folder.
std::string GetUserDataFolder();
// Creates every missing level of an absolute folder path; true when the
// folder exists afterwards.
bool CreateFolderPath(const std::string& path);
// True when the file can be accessed or opened for reading.
bool FileExists(const std::string& path);

}  // namespace vokra
