#pragma once
// The word-type dialog of the search by word type: the type codes to find
// (typed into a text box) and three boxes that add groups of codes. Its
// values live in section "Tools" ("Types", "Check1", "Check2", "Check3").
#include <QDialog>

#include "dictionary/set/list_search.h"

class QCheckBox;
class QLineEdit;

namespace vokra {

class WordTypeDialog : public QDialog {
  Q_OBJECT
 public:
  explicit WordTypeDialog(QWidget* parent = nullptr);

  void SetChoice(const WordTypeChoice& choice);
  // The typed codes without repeats, and the boxes.
  WordTypeChoice Choice() const;
  QLineEdit* codes() const { return codes_; }
  QCheckBox* box(int i) const { return boxes_[i]; }

  // The stored values, and writing them back: true when any changed.
  static WordTypeChoice Stored();
  static bool Store(const WordTypeChoice& choice);

  // Shows the dialog filled from the stored values with keyboard remapping
  // off; on OK stores the values (the codes without repeats) and gives the
  // type list. False when cancelled.
  static bool Ask(QWidget* parent, std::string* typeList, bool* changed);

 private:
  QLineEdit* codes_ = nullptr;
  QCheckBox* boxes_[3] = {};
};

}  // namespace vokra
