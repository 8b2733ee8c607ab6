#pragma once
// The five visual styles, numbered as the settings store them: 0 classic
// light, 1 classic with flat tool bars, 2 the default (Fusion, light),
// 3 a blue office look, 4 dark.
namespace vokra {

constexpr int kSkinCount = 5;
constexpr int kDefaultSkin = 2;

// Installs a style on the running application; a number outside 0..4 only
// beeps and changes nothing. Returns whether it was applied.
bool ApplySkin(int skin);

}  // namespace vokra
