#pragma once
// What the layout-assignment dialog shows and does, without the widgets:
// the languages of the assignment list on one side, the installed layouts
// on the other; choosing a layout assigns it to the chosen language, and
// OK stores the list and hands it to the remapper.
#include <optional>
#include <string>
#include <vector>

#include "keyboard/layout_assignments.h"
#include "keyboard/system_layouts.h"
#include "platform/profile.h"

namespace vokra {

class KeyboardRemapper;

// The name of a layout's language: message string 7000 + i, where i is the
// position of the language identifier among the known ones, or the
// identifier in lower-case hexadecimal when it is not known.
std::string LayoutLanguageName(LayoutHandle layout);

class LayoutAssignmentModel {
 public:
  // Reads the list from the profile's keyboard-layout section and the
  // installed layouts (layouts may be null: none); the first language is
  // selected.
  LayoutAssignmentModel(const ProfileFile& profile, const SystemLayouts* layouts);

  int LanguageCount() const { return assignments_.Size(); }
  // The language of a row by name (message string 483100 + language
  // number; its code, message string 2000 + number, when the catalog has
  // no name).
  std::string LanguageName(int row) const;
  int LayoutCount() const { return static_cast<int>(installed_.size()); }
  std::string LayoutName(int row) const { return LayoutLanguageName(installed_.at(row)); }

  int SelectedLanguage() const { return language_; }
  std::optional<int> SelectedLayout() const { return layout_; }
  // Selects a language and the first layout of its assigned identifier
  // (the layout selection stays when none has it).
  void SelectLanguage(int row);
  // Selects a layout and assigns its language identifier to the selected
  // language.
  void SelectLayout(int row);
  // "<3002> <language> <3003> <layout name>", the language as the caption
  // names it (message string 483120 + language number; without one, the
  // listed name with its first letter lowered).
  std::string Caption() const;

  const LayoutAssignments& assignments() const { return assignments_; }
  // OK: writes every entry and gives the list to the remapper (when there
  // is one); false when the file refused a write.
  bool Accept(ProfileFile& profile, KeyboardRemapper* remapper) const;

 private:
  LayoutAssignments assignments_;
  std::vector<LayoutHandle> installed_;
  int language_ = 0;
  std::optional<int> layout_;
};

}  // namespace vokra
