#pragma once
// What is wrong with the folders the user named for dictionaries: the search
// list of the shared files and the environment variable name folders; when no
// dictionary is found the window says which folder failed and why, instead of
// opening empty without a word.
#include <string>
#include <vector>

namespace vokra {

enum class FolderProblem {
  None,         // a folder holding a set
  Missing,      // nothing of that name
  NotAFolder,   // a file (or something else) of that name
  NotReadable,  // permission denied: its contents cannot be listed
  BadName,      // the name is not valid UTF-8 (and nothing of that name exists)
  NoSet,        // a readable folder without any dictionary set in it
};

struct NamedFolder {
  std::string folder;  // as the list names it (leading blanks removed)
  FolderProblem problem = FolderProblem::None;
};

// The problem of one folder: whether it exists, is a folder, can be read and
// holds the data file of any dictionary (message strings 2101..2115).
FolderProblem ProblemOfFolder(const std::string& folder);

// Every folder the shared files' search list and then the environment
// variable name, in search order, each once, with its problem.
std::vector<NamedFolder> NamedDictionaryFolders();

}  // namespace vokra
