#pragma once
// The layout-assignment dialog: which installed system layout each
// dictionary language is typed with. The languages on the left, the
// installed layouts on the right (the chosen one marked); choosing a layout
// assigns it to the chosen language. OK stores the list and hands it to the
// remapper; Cancel changes nothing.
#include <QDialog>

#include "keyboard/layout_assignment_model.h"

class QLabel;
class QListWidget;

namespace vokra {

class LayoutAssignmentDialog : public QDialog {
 public:
  LayoutAssignmentDialog(KeyboardRemapper& remapper, ProfileFile& profile, QWidget* parent = nullptr);
  ~LayoutAssignmentDialog() override;

  const LayoutAssignmentModel& model() const { return model_; }
  QListWidget* languages() const { return languages_; }
  QListWidget* layouts() const { return layouts_; }
  QString caption() const;
  void accept() override;

 private:
  void Show();

  KeyboardRemapper& remapper_;
  ProfileFile& profile_;
  LayoutAssignmentModel model_;
  QListWidget* languages_ = nullptr;
  QListWidget* layouts_ = nullptr;
  QLabel* caption_ = nullptr;
  bool showing_ = false;
};

// Runs the dialog; true when it ended with OK.
bool RunLayoutAssignmentDialog(QWidget* parent, KeyboardRemapper& remapper, ProfileFile& profile);

}  // namespace vokra
