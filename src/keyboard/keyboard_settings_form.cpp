#include "keyboard/keyboard_settings_form.h"

namespace vokra {

namespace {

int TypeOrFirst(int stored) { return stored >= 0 && stored <= 9 ? stored : 0; }

}  // namespace

KeyboardSettingsForm::KeyboardSettingsForm(const KeyboardSettings& settings, int primaryLanguage,
                                           int secondaryLanguage)
    : remapping_(settings.RemappingOn()),
      followSystem_(settings.system != 0),
      englishAtStart_(settings.enUs != 0),
      qwerty_(settings.qwerty != 0),
      qwertys_(settings.qwertys != 0) {
  rowA_.language = secondaryLanguage;
  rowB_.language = primaryLanguage;
  SetKeyboardType(KeyRow::A, TypeOrFirst(settings.secondary));
  SetKeyboardType(KeyRow::B, TypeOrFirst(settings.primary));
}

void KeyboardSettingsForm::SetRemapping(bool on) {
  remapping_ = on;
  englishAtStart_ = remapping_ && !followSystem_;
}

void KeyboardSettingsForm::SetFollowSystem(bool on) {
  followSystem_ = on;
  englishAtStart_ = remapping_ && !followSystem_;
}

void KeyboardSettingsForm::SetKeyboardType(KeyRow row, int keyboardType) {
  RowState& state = Row(row);
  state.keyboardType = TypeOrFirst(keyboardType);
  state.layer = 0;
  ChooseTable(state);
}

void KeyboardSettingsForm::ChooseTable(RowState& row) {
  if (const auto type = ShownLayoutType(row.keyboardType, row.language)) row.layoutType = *type;
}

void KeyboardSettingsForm::SetLayer(KeyRow row, int layer) {
  if (layer < 0 || layer >= ShownLayers(Table(row))) return;
  Row(row).layer = layer;
}

bool KeyboardSettingsForm::RowActive(KeyRow row) const { return remapping_ && Row(row).keyboardType != 4; }

const LayoutTable& KeyboardSettingsForm::Table(KeyRow row) const {
  KeyboardSettings arrangement;
  arrangement.qwerty = qwerty_ ? 1 : 0;
  arrangement.qwertys = qwertys_ ? 1 : 0;
  const int type = Row(row).layoutType;
  return LayoutTableOf(type, arrangement.ArrangementOf(type));
}

std::array<std::string, kLabelledKeys> KeyboardSettingsForm::Labels(KeyRow row) const {
  const LayoutTable& table = Table(row);
  return KeyLabels(LayerOf(table, Row(row).layer), Group(row), table.codePage());
}

KeyboardChoices KeyboardSettingsForm::Choices() const {
  KeyboardChoices choices;
  choices.remapping = remapping_;
  choices.followSystem = followSystem_;
  choices.qwerty = qwerty_;
  choices.qwertys = qwertys_;
  choices.primary = rowB_.keyboardType;
  choices.secondary = rowA_.keyboardType;
  return choices;
}

}  // namespace vokra
