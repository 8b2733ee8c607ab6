#include "keyboard/ui/script_fonts.h"

#include "text/codepage.h"
#include "widgets/catalog_text.h"

namespace vokra {

namespace {

constexpr size_t kMaxFaceLength = 31;
constexpr int kLabelPixels = 13;

QFont LabelFont(const ProfileFile& profile, const std::string& key) {
  QFont font(ToQString(ScriptFontFace(profile, key)));
  font.setPixelSize(kLabelPixels);
  font.setBold(true);
  return font;
}

}  // namespace

std::string ScriptFontFace(const ProfileFile& profile, const std::string& key) {
  std::string face = profile.GetProfileString("Fonts", key, "Arial");
  for (size_t i = 0; i < face.size(); ++i) {
    if (static_cast<unsigned char>(face[i]) < 0x20) {
      face.resize(i);
      break;
    }
  }
  if (face.size() > kMaxFaceLength) face.resize(kMaxFaceLength);
  return face;
}

ScriptFonts::ScriptFonts(const ProfileFile& profile)
    : centralEuropean_(LabelFont(profile, "Czech")),
      western_(LabelFont(profile, "Special")),
      cyrillic_(LabelFont(profile, "Russian")) {}

const QFont& ScriptFonts::Of(ScriptGroup group) const {
  switch (group) {
    case ScriptGroup::CentralEuropean:
      return centralEuropean_;
    case ScriptGroup::Western:
      return western_;
    case ScriptGroup::Cyrillic:
      break;
  }
  return cyrillic_;
}

}  // namespace vokra
