#pragma once
// Where the entry editor opens and how its one row of fields is laid out.
// Pure arithmetic on pixels, so that the rules are tested without a window.

namespace vokra {

struct EditorRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const EditorRect&) const = default;
};

struct EditorPlacementLimits {
  static constexpr int kMinWidth = 550;
  static constexpr int kMaxWidth = 1600;
  static constexpr int kHeight = 155;
};

// The stored place ("DICEDIT": POSX, POSY, MAXX, MAXY) made to fit: the size
// cut to the work area and raised to the minimum; a coordinate whose far
// edge is not above 0 or reaches the full-screen size becomes 0.
EditorRect PlaceEditor(EditorRect stored, int workWidth, int workHeight, int fullWidth, int fullHeight);

struct EditorRowInput {
  int clientWidth = 0;
  int typeWidth = 0;     // the type field
  int labelWidth = 0;    // each label field
  int labelFields = 0;   // 0, 1 or 3 shown
  int helpWidth = 0, cancelWidth = 0, okWidth = 0;
};

struct EditorRowLayout {
  int labelX[3] = {0, 0, 0};
  int headwordX = 0, translationX = 0, textWidth = 0, typeX = 0;
  int helpX = 0, cancelX = 0, okX = 0;
};

// Label fields from x = 10, 10 apart; then the headword and the translation
// sharing what is left, then the type field; the three buttons centred
// below, 25 apart.
EditorRowLayout LayOutEditorRow(const EditorRowInput& in);

}  // namespace vokra
