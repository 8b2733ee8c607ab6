#pragma once
// Finding a dictionary's data file by its language code, through the search
// paths of the shared files MOSKETA1.INI (program folder) and MOSKETA.INI
// (per-user folder), the environment variable named by message string 49, the
// program folder, the per-user folder and the current folder.
#include <string>

namespace vokra {

struct DataFileSearch {
  std::string path;    // the first file found, or see noList
  bool found = false;  // a file exists at path
  bool noList = true;  // neither a search path nor the environment variable was set
};

// The data file name of a language code: message string 2101 + its number.
std::string DataFileName(const std::string& languageCode);

DataFileSearch SearchDataFile(const std::string& languageCode);
// The full path of the data file; when nothing exists, the bare file name if
// no search path was configured at all, else "".
std::string FindDataFile(const std::string& languageCode);
bool DataFileExists(const std::string& languageCode);
bool LocateDataFile(const std::string& languageCode, std::string* path);

// The search list of the shared files: the per-user PATH, then ";" and the
// program folder's PATH when that one is not empty.
std::string SharedSearchList();

// An integer of the shared files: MOSKETA1.INI in the program folder when it
// exists, else the per-user MOSKETA.INI.
int ReadSharedSettingInt(const std::string& section, const std::string& key, int defaultValue);

}  // namespace vokra
