#pragma once
// The keyboard settings dialog: whether keys are remapped and with which
// keyboard types, the letter arrangements, system layout switching, and the
// two keyboards drawn as rows of keys labelled with what they type (row A
// the foreign side, row B the home side), each with its accent layers.
#include <QDialog>
#include <array>
#include <vector>

#include "keyboard/keyboard_settings_form.h"
#include "keyboard/ui/script_fonts.h"
#include "platform/profile.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace vokra {

class KeyboardSettingsDialog : public QDialog {
 public:
  KeyboardSettingsDialog(KeyboardRemapper& remapper, ProfileFile& profile, QWidget* parent = nullptr);
  ~KeyboardSettingsDialog() override;

  const KeyboardSettingsForm& form() const { return form_; }
  // The key buttons of a row, in label order.
  const std::array<QPushButton*, kLabelledKeys>& Keys(KeyRow row) const { return Parts(row).keys; }
  // OK: applies the choices to the remapper.
  void accept() override;

 private:
  struct RowWidgets {
    QComboBox* combo = nullptr;
    std::array<QPushButton*, 3> layers{};
    std::array<QPushButton*, kLabelledKeys> keys{};
    QLabel* inactiveText = nullptr;
  };
  QWidget* BuildRow(KeyRow row, int comboId, int firstKeyId, int firstLayerId, int inactiveTextId);
  QWidget* BuildKeys(RowWidgets& parts, int firstKeyId);
  QCheckBox* AddCheck(int id, bool checked, void (KeyboardSettingsForm::*set)(bool));
  RowWidgets& Parts(KeyRow row) { return row == KeyRow::A ? rowA_ : rowB_; }
  const RowWidgets& Parts(KeyRow row) const { return row == KeyRow::A ? rowA_ : rowB_; }
  void OpenLayoutAssignment();
  // Shows, enables and labels every control from the form.
  void Refresh();
  void RefreshRow(KeyRow row);

  KeyboardRemapper& remapper_;
  ProfileFile& profile_;
  KeyboardSettingsForm form_;
  ScriptFonts fonts_;
  std::vector<QCheckBox*> checks_;
  QCheckBox *remapping_ = nullptr, *qwerty_ = nullptr, *qwertys_ = nullptr, *english_ = nullptr,
            *system_ = nullptr;
  QPushButton* assign_ = nullptr;
  RowWidgets rowA_, rowB_;
};

// Runs the dialog; the settings are saved however it ends. True on OK.
bool RunKeyboardSettingsDialog(QWidget* parent, KeyboardRemapper& remapper, ProfileFile& profile);

}  // namespace vokra
