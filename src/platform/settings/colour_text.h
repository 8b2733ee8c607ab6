#pragma once
// Colours in the profile file: "red,green,blue" as three decimal numbers 0..255.
#include <cstdint>
#include <string>

namespace vokra {

// red + green * 256 + blue * 65536.
using Colour = std::uint32_t;

// Parses the text; false (and *colour untouched) when it is not a colour.
bool ParseColour(const std::string& text, Colour* colour);
// "255,0,128" for red 255, green 0, blue 128.
std::string FormatColour(Colour colour);

}  // namespace vokra
