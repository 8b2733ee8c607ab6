#pragma once
// The data that lives beside an open dictionary set: the word-form table of
// the set's language and the grammar word list that the pronunciation line is
// built from. The dictionary engine drives their lifetime (load at open,
// unload at close, abort at destruction) through this interface; the classes
// that hold the data implement it. The base class does nothing, so a set can
// be opened and read before (or without) any of that data.
#include <memory>
#include <string>

namespace vokra {

struct DbContext;

// Where the grammar word list of a set is looked for: the table and its index
// in the program folder, and the flat text file used when the table cannot be
// opened. For ENCZ.DBF: GRAMEN.DBF, GRAMEN.CDX and GRAMEN.EN.
struct GrammarFiles {
  std::string tablePath;
  std::string indexPath;
  std::string textPath;
};

class SetCompanions {
 public:
  virtual ~SetCompanions() = default;

  // Forgets any cached result of the word-form table (start of every open).
  virtual void ClearWordFormCache() {}
  // Where and how the set is open: its direction (0/1) and the folder of its
  // main table (the language's data folder). Called at the end of every
  // open, just before LoadWordForms.
  virtual void SetOpenSet(int /*direction*/, const std::string& /*dataFolder*/) {}
  // Loads the word-form table of a language number (after a successful open).
  virtual void LoadWordForms(DbContext& /*context*/, int /*languageNumber*/) {}
  // Releases the word-form table (close and engine destruction).
  virtual void UnloadWordForms() {}
  // Loads the grammar word list of the set being opened.
  virtual void LoadGrammar(DbContext& /*context*/, const GrammarFiles& /*files*/) {}
  // Asks a grammar load in progress to stop (engine destruction).
  virtual void AbortGrammarLoad() {}

  // A companion file of the open set found damaged (its path), whose data is
  // not used; empty when none. The window names it in the status bar.
  virtual std::string DamagedFile() const { return {}; }

  // What callers above the engine ask after a lookup (command line, main
  // window). The defaults report "nothing known".
  // The base form of a word the dictionary does not hold; false when none.
  virtual bool BaseForm(const std::string& /*typed*/, std::string* /*form*/) { return false; }
  // The pronunciation line of a headword; false when no line was built.
  virtual bool PronunciationLine(const std::string& /*phrase*/, const std::string& /*gender*/,
                                 std::string* /*line*/) {
    return false;
  }
};

// The companions every new dictionary engine starts with. Defined in
// set_companions.cpp; the word-form code returns its own implementation there.
std::unique_ptr<SetCompanions> MakeSetCompanions();

}  // namespace vokra
