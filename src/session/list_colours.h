#pragma once
// The colours of the word list as the profile keeps them: the list colours
// (selection background and text, odd and even rows) and a colour for each
// of the 34 type codes (the first characters of the type explanations,
// message strings 148..181).
#include <array>
#include <optional>
#include <string>

#include "platform/settings/colour_text.h"

namespace vokra {

enum class ListColour { SelectionBack, SelectionText, OddRows, EvenRows };

// The stored colour; nothing when the key is missing or unreadable (the
// caller's system colour applies for the selection, white for the rows).
std::optional<Colour> StoredListColour(ListColour which);
void StoreListColour(ListColour which, Colour colour);

class TypeColours {
 public:
  static constexpr int kFirstMessage = 148;
  static constexpr int kCount = 34;

  // Reads every type's colour; a missing or unreadable one is black.
  void Load();
  void Save() const;
  // The colour of a type (its first character, upper-cased); black when empty
  // or unknown.
  Colour Of(const std::string& type) const;
  char Code(int i) const;
  Colour At(int i) const { return colours_[i]; }
  void Set(int i, Colour colour) { colours_[i] = colour; }

 private:
  std::array<Colour, kCount> colours_{};
};

}  // namespace vokra
