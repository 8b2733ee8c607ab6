#pragma once
// What the dictionary subcommands (set, lookup, search) share: opening a set
// from the command line, and printing pairs in the contract's row format
// RECNO <tab> HEADWORD <tab> TRANSLATION <tab> TYPE <tab> LABEL.
#include <string>
#include <vector>

#include "dictionary/set/dict_engine.h"

namespace vokra::cli {

struct SetArguments {
  std::string path;
  std::string languageCode;  // --language, else the first two letters of the file name
  int direction = 0;
  bool raw = false;
  long rows = 10;
  bool baseWord = false;
  bool bothDirections = false;
  std::vector<std::string> words;  // the remaining arguments
};

// Parses SET.DBF and the common options; false (with a message) on bad input.
bool ParseSetArguments(const std::vector<std::string>& args, SetArguments* parsed,
                       std::string* error);

// Places the profile file (for SEARCH/SEARCHON and the other settings) and
// opens the set. kExitOk, or kExitBadInput after saying what failed (no such
// file, not a table, an index missing).
int OpenSetForCommand(CDictEngine& engine, const SetArguments& arguments);

// The row of the current record; false when there is none.
bool PrintCurrentRow(CDictEngine& engine, bool raw);
// A text of one side of the set as it is printed (trailing blanks removed).
std::string ShowSideText(const CDictEngine& engine, const std::string& text, bool foreignSide,
                         bool raw);
// A command-line text for one side of the set; false on a broken escape.
bool ParseSideText(const CDictEngine& engine, const std::string& text, bool foreignSide,
                   std::string* bytes);

}  // namespace vokra::cli
