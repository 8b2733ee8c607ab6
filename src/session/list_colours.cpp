#include "session/list_colours.h"

#include "platform/messages.h"
#include "platform/profile.h"
#include "platform/settings/settings_keys.h"
#include "text/case_tables.h"

namespace vokra {
namespace {

int KeyMessageOf(ListColour which) {
  switch (which) {
    case ListColour::SelectionBack: return 61231;
    case ListColour::SelectionText: return 61232;
    case ListColour::OddRows: return 61235;
    case ListColour::EvenRows: return 61236;
  }
  return 61231;
}

}  // namespace

std::optional<Colour> StoredListColour(ListColour which) {
  const std::string text = Profile().GetProfileString(ColourSection(), MessageString(KeyMessageOf(which)), "");
  Colour colour = 0;
  if (!ParseColour(text, &colour)) return std::nullopt;
  return colour;
}

void StoreListColour(ListColour which, Colour colour) {
  Profile().WriteProfileString(ColourSection(), MessageString(KeyMessageOf(which)), FormatColour(colour));
}

void TypeColours::Load() {
  for (int i = 0; i < kCount; ++i) {
    const std::string text =
        Profile().GetProfileString(TypeColourSection(), MessageString(kFirstMessage + i), "");
    Colour colour = 0;
    colours_[i] = ParseColour(text, &colour) ? colour : 0;
  }
}

void TypeColours::Save() const {
  for (int i = 0; i < kCount; ++i)
    Profile().WriteProfileString(TypeColourSection(), MessageString(kFirstMessage + i),
                                 FormatColour(colours_[i]));
}

char TypeColours::Code(int i) const {
  const std::string& text = MessageString(kFirstMessage + i);
  return text.empty() ? '\0' : text[0];
}

Colour TypeColours::Of(const std::string& type) const {
  if (type.empty()) return 0;
  const char first = ToUpperCE(type[0]);
  for (int i = 0; i < kCount; ++i)
    if (Code(i) == first) return colours_[i];
  return 0;
}

}  // namespace vokra
