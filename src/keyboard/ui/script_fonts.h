#pragma once
// The three fonts the key labels are drawn with, one per script, their
// faces named in the settings file's section "Fonts": "Czech" (Central
// European), "Special" (Western), "Russian" (Cyrillic); 13 pixels, bold.
#include <QFont>
#include <string>

#include "keyboard/key_labels.h"
#include "platform/profile.h"

namespace vokra {

// A face name as stored, made usable: at most 31 characters, cut at the
// first control character; a missing key gives "Arial". An unknown or empty
// face leaves the toolkit's default font.
std::string ScriptFontFace(const ProfileFile& profile, const std::string& key);

class ScriptFonts {
 public:
  explicit ScriptFonts(const ProfileFile& profile);
  const QFont& Of(ScriptGroup group) const;

 private:
  QFont centralEuropean_, western_, cyrillic_;
};

}  // namespace vokra
