#pragma once
// How the word list shows what the dictionary holds: which part of a type
// or a label is shown, and where the alphabet scale beside the list stands.
#include <string>

namespace vokra {

// The type column's text: upper-cased; empty for types starting with "U",
// and (unless the "Tools" switch is on) for types starting with "@", ";",
// ":" or a character from "!" to "/".
std::string DisplayType(const std::string& type, bool toolsSwitch);
// The label column's text: for languages other than English and Russian, unless
// the "Clen" switch is on, only a first character from "resmf" is shown.
std::string DisplayLabel(const std::string& label, int languageNumber, bool clenSwitch);

// The alphabet scale: the thumb table of the headword side (Czech in
// direction 1, else the dictionary's language), its range and the position
// of a headword on it.
int ThumbClassOf(int direction, int languageNumber);
int ScrollRangeOf(int direction, int languageNumber);
int ScrollPositionOf(const std::string& headword, int direction, int languageNumber);
// The label a scroll position stands for ("''" shown as "' '").
std::string ThumbLabelAt(int position, int direction, int languageNumber);

}  // namespace vokra
