#pragma once
// The spelling options dialog: fill the suggestions at once, pass words in
// capitals, pass words with digits. OK stores them in the settings.
#include <QDialog>

#include "editing/spell_options.h"

class QCheckBox;

namespace vokra {

class SpellOptionsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit SpellOptionsDialog(QWidget* parent = nullptr);
  SpellOptions Options() const;
  void accept() override;

 private:
  QCheckBox* alwaysSuggest_;
  QCheckBox* ignoreUppercase_;
  QCheckBox* ignoreNumbers_;
};

}  // namespace vokra
