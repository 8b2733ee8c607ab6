#pragma once
// What the keyboard settings dialog holds and shows, without the widgets:
// the check boxes and keyboard-type choices, the two keyboard rows (row A
// the secondary side, row B the primary side) with the layer each shows and
// its key labels, and which controls are shown and enabled.
#include <array>
#include <string>

#include "keyboard/key_labels.h"
#include "keyboard/keyboard_remapper.h"

namespace vokra {

enum class KeyRow { A, B };  // A: secondary side (foreign); B: primary side (home)

class KeyboardSettingsForm {
 public:
  // The settings as stored, and the languages of the two sides (they choose
  // the table of the automatic keyboard type).
  KeyboardSettingsForm(const KeyboardSettings& settings, int primaryLanguage, int secondaryLanguage);

  // Check boxes.
  bool remapping() const { return remapping_; }
  bool followSystem() const { return followSystem_; }
  bool englishAtStart() const { return englishAtStart_; }
  bool qwerty() const { return qwerty_; }
  bool qwertys() const { return qwertys_; }
  // Switching remapping or system layouts sets the English-at-start flag
  // to "remapping on and system layouts off".
  void SetRemapping(bool on);
  void SetFollowSystem(bool on);
  void SetEnglishAtStart(bool on) { englishAtStart_ = on; }
  void SetQwerty(bool on) { qwerty_ = on; }
  void SetQwertys(bool on) { qwertys_ = on; }

  // The keyboard type chosen for a row (0 to 9); choosing one shows layer 0.
  int KeyboardType(KeyRow row) const { return Row(row).keyboardType; }
  void SetKeyboardType(KeyRow row, int keyboardType);
  // The layer a row shows; a layer the row's table lacks is not taken.
  int Layer(KeyRow row) const { return Row(row).layer; }
  void SetLayer(KeyRow row, int layer);

  // A row is active while remapping is on and its type is not 4 (none).
  bool RowActive(KeyRow row) const;
  bool CombosShown() const { return remapping_; }
  bool QwertyChecksEnabled() const { return remapping_; }
  bool EnglishAtStartEnabled() const { return remapping_ && !followSystem_; }
  bool LayoutAssignmentEnabled() const { return followSystem_; }

  // The table a row shows, in the arrangement the check boxes choose.
  const LayoutTable& Table(KeyRow row) const;
  ScriptGroup Group(KeyRow row) const { return ScriptGroupOf(Row(row).layoutType); }
  std::array<std::string, kLabelledKeys> Labels(KeyRow row) const;

  // What OK applies.
  KeyboardChoices Choices() const;

 private:
  struct RowState {
    int keyboardType = 0;
    int language = 0;
    int layoutType = 1;  // the table's type; kept when the automatic type finds none
    int layer = 0;
  };
  RowState& Row(KeyRow row) { return row == KeyRow::A ? rowA_ : rowB_; }
  const RowState& Row(KeyRow row) const { return row == KeyRow::A ? rowA_ : rowB_; }
  void ChooseTable(RowState& row);

  bool remapping_, followSystem_, englishAtStart_, qwerty_, qwertys_;
  RowState rowA_, rowB_;
};

}  // namespace vokra
