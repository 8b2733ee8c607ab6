#pragma once
// Opening the found-sentence window for a query: the query is normalised,
// the search runs (or its last result is reused) under the wait cursor,
// and the window is shown modally when there is something to show; message
// string 1003 says when nothing was found.
#include <QFont>
#include <string>

#include "presentation/ui/find_dialog.h"

class QWidget;

namespace vokra {

class CDictEngine;
class FindSearch;

enum class FindOutcome {
  kNotRun,        // no open set, no collection, or an empty query
  kShown,         // the window was shown and has been closed again
  kNothingFound,  // message string 1003 was shown
};

struct FindWindowSetup {
  QWidget* parent = nullptr;
  QFont typedSide;   // the font of the side the query was typed on
  QFont otherSide;
  FindPlacement placement;
};

FindOutcome OpenFindDialog(FindSearch& search, CDictEngine& engine, const std::string& query,
                           const std::string& pairText, const FindWindowSetup& setup);

}  // namespace vokra
