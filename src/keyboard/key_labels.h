#pragma once
// The key picture of the keyboard settings dialog: each of a keyboard row's
// 45 keys is labelled with the unshifted and the shifted character that a
// layout table's layer puts on it, in the font of the table's script.
#include <array>
#include <optional>
#include <string>

#include "keyboard/layout_tables.h"

namespace vokra {

// The keys of a drawn keyboard: number row 12, top row 12, home row 11,
// bottom row 10.
constexpr int kLabelledKeys = 45;
constexpr int kKeyRowLengths[] = {12, 12, 11, 10};

// The script a layout table's characters belong to; it chooses the font
// ("Fonts" key "Czech", "Special" or "Russian") and the dead key's label.
enum class ScriptGroup { CentralEuropean, Western, Cyrillic };

// The layout type whose table a keyboard-type entry of the dialog shows:
// the type itself for 1 to 9; for 0 (automatic) the type of the side's
// language number (nothing past 14: the row keeps its table); nothing for 4,
// which is no remapping.
std::optional<int> ShownLayoutType(int keyboardType, int languageNumber);
// 1, 2, 3: Central European; 4 to 7: Western; 8, 9: Cyrillic.
ScriptGroup ScriptGroupOf(int layoutType);
// The layers a row may show: 0 to 2 when the table has accent layers, else 0.
int ShownLayers(const LayoutTable& table);

// One layer of a table as the labels read it: the 53 entries without and
// with Shift, and the base layer's entries without Shift (which mark keys
// that are never labelled).
struct LabelLayer {
  const LayoutBlock& plain;
  const LayoutBlock& shifted;
  const LayoutBlock& basePlain;
};
LabelLayer LayerOf(const LayoutTable& table, int layer);

// The 45 labels, UTF-8: a blank, the unshifted and the shifted character,
// every "&" doubled (a button would take it for a mnemonic), the dead key as
// acute and caron (Central European) or acute and circumflex (Western).
// Keys left over when the layer's labelled keys run out get "".
std::array<std::string, kLabelledKeys> KeyLabels(const LabelLayer& layer, ScriptGroup group, CodePage codePage);

}  // namespace vokra
