#pragma once
// The rows of the word list as a look-up session shows them: the pairs from
// the engine's current record on with the display rules applied, and the
// pronunciation line of a row. The window's model and vokra-cli both read
// their rows here, so the two show the same thing.
#include <string>
#include <vector>

#include "session/list_colours.h"

namespace vokra {

class CDictEngine;
class SetCompanions;

// One row as the list shows it (type and label after the display rules).
struct WordListRow {
  std::string headword, translation, type, label;
  std::string storedType;  // the type as the dictionary holds it
  long record = 0;
  bool coloured = false;  // among the first 200 rows with a type
  Colour typeColour = 0;
};

struct ListRules {
  bool toolsSwitch = false;  // "Tools" "Tools" = "1": punctuation types shown
  bool clenSwitch = false;   // "Tools" "Clen" = "1": whole labels shown
};

// The rules as the settings file holds them.
ListRules StoredListRules();

// Reads up to `rows` pairs from the current record on and goes back to it.
// No open set gives one blank row.
std::vector<WordListRow> ReadWordListRows(CDictEngine& engine, int rows, const TypeColours& colours,
                                          const ListRules& rules);

// The pronunciation line of a row in phonetic bytes (empty when there is
// none): the row's foreign word (the headword in direction 0), cut before
// "[" or "(", with the label as shown standing for the gender.
std::string RowPronunciationLine(SetCompanions& companions, const WordListRow& row, int direction);

}  // namespace vokra
