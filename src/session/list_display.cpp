#include "session/list_display.h"

#include <cstring>

#include "text/case_tables.h"
#include "text/language.h"
#include "text/text_helpers.h"
#include "text/thumb_index.h"

namespace vokra {

std::string DisplayType(const std::string& type, bool toolsSwitch) {
  std::string shown = ToUpperCE(type);
  if (shown.empty()) return shown;
  const unsigned char first = static_cast<unsigned char>(shown[0]);
  if (first == 'U') return {};
  if (!toolsSwitch && (first == '@' || first == ';' || first == ':' || (first >= 33 && first <= 47)))
    return {};
  return shown;
}

std::string DisplayLabel(const std::string& label, int languageNumber, bool clenSwitch) {
  if (languageNumber == kLanguageEnglish || languageNumber == kLanguageRussian || clenSwitch || label.empty()) return label;
  if (std::strchr("resmf", label[0]) != nullptr) return label.substr(0, 1);
  return {};
}

int ThumbClassOf(int direction, int languageNumber) {
  return direction == 1 ? kThumbClassCzech : languageNumber;
}

int ScrollRangeOf(int direction, int languageNumber) {
  return ThumbLabelCount(ThumbClassOf(direction, languageNumber)) * 80;
}

int ScrollPositionOf(const std::string& headword, int direction, int languageNumber) {
  const int index =
      ThumbIndex(ThumbClassOf(direction, languageNumber), direction == 0, CoreOf(headword, LeadingSlash::Cuts));
  return index < 1 ? 0 : index * 80 + 80;
}

std::string ThumbLabelAt(int position, int direction, int languageNumber) {
  const int index = position <= 0 ? 0 : (position - 1) / 80;
  return ThumbLabel(index, ThumbClassOf(direction, languageNumber));
}

}  // namespace vokra
