#pragma once
// The style codes of the hit display and the global state they read: the
// colour set and the direction of the last phrase search.
//
// A block's display text is a stream of space-separated tokens. A token whose
// first byte is a style code switches font and colour (the rest of such a
// token is ignored); every other token is a word. "Glue" makes the next word
// follow the previous one without a gap.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/settings/colour_text.h"

namespace vokra {

class ProfileFile;

// Style codes (single bytes in the token stream).
constexpr int kStyleText1 = 1;           // base text, first text
constexpr int kStyleMark1 = 2;           // mark in first text
constexpr int kStyleText2 = 3;           // base text, second text
constexpr int kStyleMark1Attached = 4;   // mark in first text, glued to the word before
constexpr int kStyleTypedSide = 5;       // typed side of a pair display
constexpr int kStyleOtherSide = 6;       // other side of a pair display
constexpr int kStyleCarriageReturn = 7;  // next run starts at the left edge
constexpr int kStyleLineFeed = 10;       // the line advances, x stays
constexpr int kStyleMark2 = 15;          // mark in second text
constexpr int kStyleMark2Attached = 16;  // mark in second text, glued
constexpr int kStyleText1Attached = 17;  // base text, first text, glued
constexpr int kStyleText2Attached = 21;  // base text, second text, glued
constexpr int kStyleSynonym = 22;        // synonym mark
constexpr int kStyleSentence1 = 23;      // sentence classes 23..27
constexpr int kStyleSentence5 = 27;

// Positions in the colour set, in the order the settings are read.
enum FindColour : int {
  kColourSyn = 0,
  kColourSentence1 = 1,  // .. kColourSentence1 + 4
  kColourBackground = 6,
  kColourText1 = 7,
  kColourWord = 8,
  kColourText2 = 9,
  kFindColourCount = 10,
};

using FindColourSet = std::array<Colour, kFindColourCount>;

constexpr Colour Rgb(int r, int g, int b) {
  return static_cast<Colour>(r) | (static_cast<Colour>(g) << 8) | (static_cast<Colour>(b) << 16);
}

// What a style code does on display.
enum class GlueEffect { kNone, kSets, kClears };
struct StyleCode {
  int fontSlot = 0;     // 1..4, 0 for the line codes 7 and 10
  int colour = -1;      // a FindColour, -1 for none
  GlueEffect glue = GlueEffect::kNone;
};
// The effect of a code byte under a search direction; nothing when the byte
// is not a style code (the token is then a word).
std::optional<StyleCode> LookupStyleCode(unsigned char code, int direction);

// The direction of the last search: 1 when the typed word is on the home
// side, 0 when on the foreign side.
int FindDirection();
void SetFindDirection(int direction);

// The colour set of the hit display.
const FindColourSet& FindColours();
FindColourSet DefaultFindColours();
// Resets the set to its defaults and reads the keys of section "COLORS";
// values that do not parse keep their defaults; a background equal to a text
// colour sends the background and the three text colours back to their
// defaults.
void LoadFindColours(const ProfileFile& profile);
// The same, from the process-wide profile.
void LoadFindColours();

}  // namespace vokra
