#pragma once
// The keyboard remapper: turns each typed key, by its scan code, into the
// character of a national layout chosen for the current side (1 primary,
// the home language; 0 secondary, the foreign language of the dictionary),
// with accent keys working as dead keys. It can also switch the system's
// installed layouts as the side changes.
//
// The remapper sees key messages through its message hook, HookMessage(),
// which the main window's key filter calls for every message the thread
// retrieves -- a message that the loop first looks at and then removes
// passes twice, and both passes must give the same character.
#include <functional>
#include <optional>

#include "keyboard/key_lists.h"
#include "keyboard/key_messages.h"
#include "keyboard/keyboard_settings.h"
#include "keyboard/layout_assignments.h"
#include "keyboard/layout_tables.h"
#include "keyboard/system_layouts.h"
#include "platform/profile.h"

namespace vokra {

constexpr int kSecondarySide = 0;
constexpr int kPrimarySide = 1;

// What the translation of one key did.
enum class KeyTranslation { Unchanged, Produced, Dead };

// The choices of the keyboard settings dialog.
struct KeyboardChoices {
  bool remapping = false;        // software remapping ("Type" 1)
  bool followSystem = false;     // "System"
  bool qwerty = false;           // "QWERTY"
  bool qwertys = false;          // "QWERTYS"
  int primary = 0;               // layout type of the primary side, 0 to 9
  int secondary = 0;             // layout type of the secondary side
};

// Called by the hook for every message it sees, after any translation.
using MessageObserver = std::function<void(int code, bool removed, KeyMessage& message)>;

class KeyboardRemapper {
 public:
  // Reads the settings from the profile's "Settings" section, selects the
  // tables and switches remapping on. layouts may be null (no system layouts).
  explicit KeyboardRemapper(ProfileFile& profile = Profile(), SystemLayouts* layouts = nullptr);
  // Saves the settings.
  ~KeyboardRemapper();
  KeyboardRemapper(const KeyboardRemapper&) = delete;
  KeyboardRemapper& operator=(const KeyboardRemapper&) = delete;

  // Switches remapping on or off (installing or removing the hook when
  // "Type" is 1); answers whether it was on.
  int EnableKeyboardRemapping(bool on);
  // Makes side 1 (primary) or 0 (secondary) current, leaving any accent
  // state; with "System" and remapping on, activates the installed layout
  // assigned to the side's language, and while that layout is the side's
  // the remapper leaves the side's keys alone (one of the two acts on a
  // key, never both). Answers the previous side.
  int SetKeyboardSide(int side);
  // Sets "System"; answers the previous value.
  int SetSystemLayoutFollowing(bool on);
  // Sets the language number of a side, recomputes the effective types and
  // saves the settings; answers the previous language number.
  int SetSideLanguage(bool primary, int languageNumber);
  // Clears the accent countdown; the accent then lasts one hook pass when
  // oneShot is set, two (one message looked at and removed) otherwise.
  void ResetKeyboardState(bool oneShot);

  int KeyboardSide() const { return side_; }
  int SideLanguage(bool primary) const { return primary ? settings_.primLang : settings_.secLang; }

  // System layouts (each answers 0 or nothing without a layout service).
  int ActivateLayoutById(int languageId);
  std::optional<LayoutHandle> LayoutForLanguage(int layoutNumber) const;
  std::optional<LayoutHandle> ActivateLayoutForLanguage(int layoutNumber);
  // Called once at start-up: loads the layout assignments and, when
  // "System" is on, activates the current side's layout.
  void ActivateStartupLayout();
  // Loads the layout assignments from the profile file.
  void LoadLayoutAssignments();
  // Replaces the assignments (the layout-assignment dialog's OK), switching
  // remapping off and on again when it is on.
  void SetLayoutAssignments(LayoutAssignments assignments);
  const LayoutAssignments& layoutAssignments() const { return assignments_; }
  // The installed layouts the remapper switches (null: none).
  SystemLayouts* systemLayouts() const { return layouts_; }

  // The keyboard settings dialog's OK: applies its choices with remapping
  // switched off meanwhile. The dialog saves the settings however it ends.
  void ApplyChoices(const KeyboardChoices& choices);
  bool SaveSettings();
  const KeyboardSettings& settings() const { return settings_; }
  // Whether start-up should activate an installed English layout.
  bool WantsEnglishLayout() const;

  // The message hook: does nothing while the hook is not installed.
  void HookMessage(int code, bool removed, KeyMessage& message, const KeyModifiers& modifiers);

  bool RemappingEnabled() const { return enabled_; }
  // The current side is typed with its own system layout, not remapped.
  bool SystemLayoutTypes() const { return systemLayoutTypes_; }
  bool HookInstalled() const { return hookInstalled_; }
  int EffectiveType(int side) const { return effectiveType_[SideIndex(side)]; }
  int AccentState() const { return accentState_; }
  // The table of the current side, and the code page of its characters.
  const LayoutTable& ActiveTable() const { return *sideTable_[side_]; }
  CodePage ActiveCodePage() const { return ActiveTable().codePage(); }

 private:
  static int SideIndex(int side) { return side != 0 ? kPrimarySide : kSecondarySide; }
  KeyTranslation Translate(KeyMessage& message, const KeyModifiers& modifiers);
  KeyTranslation Produce(KeyMessage& message, uint8_t entry);
  KeyTranslation EnterAccentState(int state);
  void RecomputeEffectiveTypes();
  void SelectSideTables();
  void FollowSideLayout();

  ProfileFile& profile_;
  SystemLayouts* layouts_;
  KeyboardSettings settings_;
  LayoutAssignments assignments_;
  bool enabled_ = false;
  bool hookInstalled_ = false;
  int side_ = kPrimarySide;
  int effectiveType_[2] = {-1, -1};
  const LayoutTable* sideTable_[2];
  KeyList sideList_[2] = {KeyList::A, KeyList::A};
  int accentState_ = 0;
  int countdown_ = 0;  // hook passes still to receive the accent
  int accentLength_ = 2;
  uint32_t lastVirtualKey_ = 0;
  bool systemLayoutTypes_ = false;  // the side's assigned layout is installed and followed
};

// The process-wide message observer slot (empty by default).
void SetMessageObserver(MessageObserver observer);
bool HasMessageObserver();

}  // namespace vokra
