#pragma once
// The trainer dialogs: the one shown when a pair is added (the trainer
// folder, "keep the pronunciation" for English, "confirm each pair") and the
// folder-only one shown when the chosen folder holds neither a lesson nor
// the pattern file. Both let the user browse for the folder.
#include "trainer/add_to_trainer.h"

class QWidget;

namespace vokra {

class TrainerExportDialogs : public TrainerDialogs {
 public:
  explicit TrainerExportDialogs(QWidget* parent) : parent_(parent) {}
  bool AskToAdd(TrainerChoice& choice) override;
  bool AskForFolder(std::string& folder) override;

 private:
  QWidget* parent_;
};

}  // namespace vokra
