#pragma once
// The add-to-trainer command: prepares the selected pair, asks for the
// trainer folder, finds the current lesson of the dictionary's language and
// stores the pair in its first free row, opening the next lesson when the
// current one is full. Messages go through Messages(); the dialogs through
// the TrainerDialogs the window side provides; the three settings ("Teacher",
// "TeacherCheck", "TeaCheck") through the profile.
#include <string>

#include "trainer/trainer_pair.h"

namespace vokra {

struct DbContext;

// What the trainer dialog shows and the user confirms.
struct TrainerChoice {
  std::string folder;
  bool showKeepPronunciation = false;  // the check box exists for English only
  bool keepPronunciation = true;       // "TeacherCheck"
  bool confirmEachPair = true;         // "TeaCheck"
};

class TrainerDialogs {
 public:
  virtual ~TrainerDialogs() = default;
  // The dialog shown when adding a pair; false when it was not confirmed.
  virtual bool AskToAdd(TrainerChoice& choice) = 0;
  // The folder-only dialog shown when the chosen folder holds neither
  // lesson 1 nor the pattern file; false when it was not confirmed.
  virtual bool AskForFolder(std::string& folder) = 0;
};

struct TrainerRequest {
  int languageNumber = 0;
  TrainerSelection selection;
  std::string dictionaryPath;  // the open dictionary's main table
};

enum class TrainerOutcome {
  kNoLessons,     // the language has no trainer lessons; nothing shown
  kNothingToAdd,  // both words are empty
  kCancelled,     // a dialog was not confirmed
  kStored,
  kFailed,        // reported with a message
};

struct TrainerResult {
  TrainerOutcome outcome = TrainerOutcome::kCancelled;
  std::string lesson;  // the lesson the pair went into
  long row = 0;        // its record number there
};

TrainerResult AddToTrainer(const TrainerRequest& request, TrainerDialogs& dialogs,
                           DbContext& context);

}  // namespace vokra
