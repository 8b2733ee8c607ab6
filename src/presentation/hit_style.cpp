#include "presentation/hit_style.h"

#include "platform/profile.h"

namespace vokra {

namespace {

int g_direction = 0;
FindColourSet g_colours = DefaultFindColours();

const char* const kColourKeys[kFindColourCount] = {
    "SYN",        "SENTENCE1", "SENTENCE2", "SENTENCE3", "SENTENCE4",
    "SENTENCE5",  "BACKGROUND", "TEXT1",    "WORD",      "TEXT2"};

}  // namespace

std::optional<StyleCode> LookupStyleCode(unsigned char code, int direction) {
  const bool homeTyped = direction == 1;
  switch (code) {
    case 1: return StyleCode{1, kColourText1, GlueEffect::kNone};
    case 2: return StyleCode{2, kColourWord, GlueEffect::kNone};
    case 3: return StyleCode{3, kColourText2, GlueEffect::kNone};
    case 4: return StyleCode{2, kColourWord, GlueEffect::kSets};
    case 5:
      return homeTyped ? StyleCode{1, kColourText1, GlueEffect::kNone}
                       : StyleCode{3, kColourText2, GlueEffect::kNone};
    case 6:
      return homeTyped ? StyleCode{3, kColourText2, GlueEffect::kNone}
                       : StyleCode{1, kColourText1, GlueEffect::kNone};
    case 7: return StyleCode{0, -1, GlueEffect::kClears};
    case 10: return StyleCode{0, -1, GlueEffect::kClears};
    case 15: return StyleCode{4, kColourWord, GlueEffect::kNone};
    case 16: return StyleCode{4, kColourWord, GlueEffect::kSets};
    case 17: return StyleCode{1, kColourText1, GlueEffect::kSets};
    case 21: return StyleCode{3, kColourText2, GlueEffect::kSets};
    case 22: return StyleCode{2, kColourSyn, GlueEffect::kNone};
    default:
      if (code >= kStyleSentence1 && code <= kStyleSentence5)
        return StyleCode{3, kColourSentence1 + (code - kStyleSentence1), GlueEffect::kNone};
      return std::nullopt;
  }
}

int FindDirection() { return g_direction; }
void SetFindDirection(int direction) { g_direction = direction; }

const FindColourSet& FindColours() { return g_colours; }

FindColourSet DefaultFindColours() {
  const Colour silver = Rgb(192, 192, 192);
  return {Rgb(0, 128, 0), silver,          silver,       silver,       silver,
          silver,         Rgb(255, 255, 255), Rgb(0, 0, 0), Rgb(255, 0, 0), Rgb(0, 0, 255)};
}

void LoadFindColours(const ProfileFile& profile) {
  const FindColourSet defaults = DefaultFindColours();
  g_colours = defaults;
  for (int i = 0; i < kFindColourCount; ++i) {
    const std::string text =
        profile.GetProfileString("COLORS", kColourKeys[i], FormatColour(defaults[i]));
    Colour colour = 0;
    if (ParseColour(text, &colour)) g_colours[i] = colour;
  }
  const Colour background = g_colours[kColourBackground];
  if (background == g_colours[kColourText1] || background == g_colours[kColourWord] ||
      background == g_colours[kColourText2]) {
    for (int i : {kColourBackground, kColourText1, kColourWord, kColourText2})
      g_colours[i] = defaults[i];
  }
}

void LoadFindColours() { LoadFindColours(Profile()); }

}  // namespace vokra
