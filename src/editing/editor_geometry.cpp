#include "editing/editor_geometry.h"

#include <algorithm>

namespace vokra {

EditorRect PlaceEditor(EditorRect stored, int workWidth, int workHeight, int fullWidth, int fullHeight) {
  EditorRect r = stored;
  r.width = std::max(std::min(r.width, workWidth), EditorPlacementLimits::kMinWidth);
  r.height = std::max(std::min(r.height, workHeight), EditorPlacementLimits::kHeight);
  if (r.x + r.width <= 0 || r.x + r.width >= fullWidth) r.x = 0;
  if (r.y + r.height <= 0 || r.y + r.height >= fullHeight) r.y = 0;
  return r;
}

EditorRowLayout LayOutEditorRow(const EditorRowInput& in) {
  EditorRowLayout out;
  const int c = in.labelWidth;
  for (int i = 0; i < in.labelFields && i < 3; ++i) out.labelX[i] = 10 + i * (c + 10);
  out.headwordX = in.labelFields > 0 ? in.labelFields * (c + 10) + 10 : 10;
  const int rest = in.clientWidth - out.headwordX - in.typeWidth - 30;
  out.textWidth = std::max(20, rest / 2);
  out.translationX = out.headwordX + out.textWidth + 10;
  out.typeX = out.translationX + out.textWidth + 10;
  const int buttons = in.helpWidth + in.cancelWidth + in.okWidth + 50;
  out.helpX = (in.clientWidth - buttons) / 2;
  out.cancelX = out.helpX + in.helpWidth + 25;
  out.okX = out.cancelX + in.cancelWidth + 25;
  return out;
}

}  // namespace vokra
