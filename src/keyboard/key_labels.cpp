#include "keyboard/key_labels.h"

#include "keyboard/keyboard_settings.h"

namespace vokra {

namespace {

// Base-layer entries whose keys carry no label.
bool NeverLabelled(uint8_t baseEntry) {
  return baseEntry == 1 || (baseEntry >= 4 && baseEntry <= 7);
}

bool IsDeadKey(uint8_t plain, uint8_t shifted) { return plain == kDeadKey1 && shifted == kDeadKey2; }

std::string DeadKeyLabel(ScriptGroup group) {
  switch (group) {
    case ScriptGroup::CentralEuropean:
      return " \u00B4\u02C7";  // acute, caron
    case ScriptGroup::Western:
      return " \u00B4\u02C6";  // acute, circumflex
    case ScriptGroup::Cyrillic:
      break;
  }
  return " ";
}

std::string DoubledAmpersands(const std::string& text) {
  std::string doubled;
  for (char c : text) {
    doubled += c;
    if (c == '&') doubled += '&';
  }
  return doubled;
}

}  // namespace

std::optional<int> ShownLayoutType(int keyboardType, int languageNumber) {
  if (keyboardType == 4) return std::nullopt;
  if (keyboardType >= 1 && keyboardType <= 9) return keyboardType;
  if (keyboardType != 0 || languageNumber < 0 || languageNumber > 14) return std::nullopt;
  return EffectiveLayoutType(0, languageNumber);
}

ScriptGroup ScriptGroupOf(int layoutType) {
  if (layoutType >= 1 && layoutType <= 3) return ScriptGroup::CentralEuropean;
  if (layoutType >= 4 && layoutType <= 7) return ScriptGroup::Western;
  return ScriptGroup::Cyrillic;
}

int ShownLayers(const LayoutTable& table) { return table.Layers() > 1 ? 3 : 1; }

LabelLayer LayerOf(const LayoutTable& table, int layer) {
  return {table.Block(layer, false), table.Block(layer, true), table.Block(0, false)};
}

std::array<std::string, kLabelledKeys> KeyLabels(const LabelLayer& layer, ScriptGroup group, CodePage codePage) {
  std::array<std::string, kLabelledKeys> labels;
  int position = 0;
  for (std::string& label : labels) {
    while (position < kLayoutKeys &&
           (layer.plain[position] == kEntryNone || NeverLabelled(layer.basePlain[position])))
      ++position;
    if (position >= kLayoutKeys) break;
    const uint8_t plain = layer.plain[position];
    const uint8_t shifted = layer.shifted[position];
    if (IsDeadKey(plain, shifted)) {
      label = DeadKeyLabel(group);
    } else {
      std::string bytes;
      for (uint8_t entry : {plain, shifted})
        if (entry >= 0x20) bytes += static_cast<char>(entry);  // markers show nothing
      label = DoubledAmpersands(" " + ToUtf8(bytes, codePage));
    }
    ++position;
  }
  return labels;
}

}  // namespace vokra
