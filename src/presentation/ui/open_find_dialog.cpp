#include "presentation/ui/open_find_dialog.h"

#include <QApplication>

#include "platform/message_sink.h"
#include "presentation/find_search.h"
#include "presentation/hit_collection.h"

namespace vokra {

namespace {

constexpr int kNothingFound = 1003;

}  // namespace

FindOutcome OpenFindDialog(FindSearch& search, CDictEngine& engine, const std::string& query,
                           const std::string& pairText, const FindWindowSetup& setup) {
  HitCollection* collection = FindCollection();
  if (!collection || !FindSearch::CanSearch(engine)) return FindOutcome::kNotRun;
  const std::string normalised = NormaliseFindQuery(query);
  if (normalised.empty()) return FindOutcome::kNotRun;

  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool found = search.Run(engine, normalised, pairText);
  QApplication::restoreOverrideCursor();
  if (!found) {
    Messages().ShowMessage(kNothingFound);
    return FindOutcome::kNothingFound;
  }
  FindDialog dialog(setup.parent, setup.typedSide, setup.otherSide, setup.placement, collection);
  dialog.exec();
  return FindOutcome::kShown;
}

}  // namespace vokra
