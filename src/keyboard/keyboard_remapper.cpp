#include "keyboard/keyboard_remapper.h"

#include <utility>

namespace vokra {

namespace {

MessageObserver& ObserverSlot() {
  static MessageObserver observer;
  return observer;
}

}  // namespace

void SetMessageObserver(MessageObserver observer) { ObserverSlot() = std::move(observer); }
bool HasMessageObserver() { return static_cast<bool>(ObserverSlot()); }

KeyboardRemapper::KeyboardRemapper(ProfileFile& profile, SystemLayouts* layouts)
    : profile_(profile), layouts_(layouts), settings_(KeyboardSettings::Load(profile)) {
  sideTable_[kSecondarySide] = sideTable_[kPrimarySide] = &LayoutTableOf(2, settings_.ArrangementOf(2));
  RecomputeEffectiveTypes();
  accentLength_ = 2;
  EnableKeyboardRemapping(true);
}

KeyboardRemapper::~KeyboardRemapper() { SaveSettings(); }

int KeyboardRemapper::EnableKeyboardRemapping(bool on) {
  const bool wasOn = enabled_;
  if (on && !enabled_) {
    if (settings_.RemappingOn()) {
      SelectSideTables();
      hookInstalled_ = true;
    }
    enabled_ = true;
  } else if (!on && enabled_) {
    if (settings_.RemappingOn() && hookInstalled_) hookInstalled_ = false;
    enabled_ = false;
  }
  return wasOn ? 1 : 0;
}

int KeyboardRemapper::SetKeyboardSide(int side) {
  const int previous = side_;
  side_ = SideIndex(side);
  accentState_ = 0;
  countdown_ = 0;
  systemLayoutTypes_ = false;
  if (settings_.FollowsSystemLayouts() && enabled_) FollowSideLayout();
  return previous;
}

// The side's language is typed with its own installed layout when one is
// assigned; remapping then steps aside for that side (see Translate).
void KeyboardRemapper::FollowSideLayout() {
  const auto id = assignments_.IdForLanguage(SideLanguage(side_ == kPrimarySide));
  systemLayoutTypes_ = id && layouts_ && HasLayoutWithId(*layouts_, *id);
  if (systemLayoutTypes_) ActivateLayoutById(*id);
}

int KeyboardRemapper::SetSystemLayoutFollowing(bool on) {
  const int previous = settings_.system;
  settings_.system = on ? 1 : 0;
  if (!on) systemLayoutTypes_ = false;
  return previous;
}

int KeyboardRemapper::SetSideLanguage(bool primary, int languageNumber) {
  int& stored = primary ? settings_.primLang : settings_.secLang;
  const int previous = stored;
  stored = languageNumber;
  const bool wasOn = enabled_;
  if (wasOn) EnableKeyboardRemapping(false);
  RecomputeEffectiveTypes();
  if (wasOn) EnableKeyboardRemapping(true);
  SaveSettings();
  return previous;
}

void KeyboardRemapper::ResetKeyboardState(bool oneShot) {
  countdown_ = 0;
  accentLength_ = oneShot ? 1 : 2;
}

int KeyboardRemapper::ActivateLayoutById(int languageId) {
  return layouts_ ? vokra::ActivateLayoutById(*layouts_, languageId) : 0;
}

std::optional<LayoutHandle> KeyboardRemapper::LayoutForLanguage(int layoutNumber) const {
  if (!layouts_) return std::nullopt;
  return vokra::LayoutForLanguage(*layouts_, layoutNumber);
}

std::optional<LayoutHandle> KeyboardRemapper::ActivateLayoutForLanguage(int layoutNumber) {
  if (!layouts_) return std::nullopt;
  return vokra::ActivateLayoutForLanguage(*layouts_, layoutNumber);
}

void KeyboardRemapper::ActivateStartupLayout() {
  LoadLayoutAssignments();
  if (settings_.FollowsSystemLayouts()) FollowSideLayout();
}

void KeyboardRemapper::LoadLayoutAssignments() { assignments_ = LayoutAssignments::Load(profile_); }

void KeyboardRemapper::SetLayoutAssignments(LayoutAssignments assignments) {
  assignments_ = std::move(assignments);
  if (enabled_) {
    EnableKeyboardRemapping(false);
    EnableKeyboardRemapping(true);
  }
}

void KeyboardRemapper::ApplyChoices(const KeyboardChoices& choices) {
  const bool wasOn = EnableKeyboardRemapping(false) != 0;
  settings_.type = choices.remapping ? 1 : 0;
  settings_.system = choices.followSystem ? 1 : 0;
  if (settings_.type == 1 && settings_.system == 0) settings_.enUs = 1;
  settings_.qwerty = choices.qwerty ? 1 : 0;
  settings_.qwertys = choices.qwertys ? 1 : 0;
  settings_.primary = choices.primary;
  settings_.secondary = choices.secondary;
  if (!settings_.FollowsSystemLayouts()) systemLayoutTypes_ = false;
  RecomputeEffectiveTypes();
  if (wasOn) EnableKeyboardRemapping(true);
}

bool KeyboardRemapper::SaveSettings() { return settings_.Save(profile_); }

bool KeyboardRemapper::WantsEnglishLayout() const {
  return settings_.RemappingOn() && settings_.enUs != 0 && !settings_.FollowsSystemLayouts();
}

void KeyboardRemapper::RecomputeEffectiveTypes() {
  effectiveType_[kPrimarySide] = EffectiveLayoutType(settings_.primary, settings_.primLang);
  effectiveType_[kSecondarySide] = EffectiveLayoutType(settings_.secondary, settings_.secLang);
}

void KeyboardRemapper::SelectSideTables() {
  for (int side : {kSecondarySide, kPrimarySide}) {
    const int type = effectiveType_[side];
    sideTable_[side] = &LayoutTableOf(type, settings_.ArrangementOf(type));
    sideList_[side] = KeyListOfType(type);
  }
}

// Each retrieved message: WM_CHAR, and WM_KEYDOWN of the "=" and backslash
// keys, are translated -- except a key-down right after the "=" key's own
// message, which was translated on its first pass already. A dead answer
// turns the message into WM_DEADCHAR.
void KeyboardRemapper::HookMessage(int code, bool removed, KeyMessage& message,
                                   const KeyModifiers& modifiers) {
  if (!hookInstalled_) return;
  const bool isChar = message.message == kWmChar;
  const bool isAccentKeyDown =
      message.message == kWmKeyDown && (message.wParam == kVkOemPlus || message.wParam == kVkOem5);
  if (isChar || isAccentKeyDown) {
    if (isChar || lastVirtualKey_ != kVkOemPlus) {
      if (Translate(message, modifiers) == KeyTranslation::Dead) message.message = kWmDeadChar;
    }
    lastVirtualKey_ = static_cast<uint32_t>(message.wParam & 0xFFFF);
  }
  if (auto& observer = ObserverSlot()) observer(code, removed, message);
}

KeyTranslation KeyboardRemapper::Translate(KeyMessage& message, const KeyModifiers& modifiers) {
  const int type = effectiveType_[side_];
  if (!enabled_ || !settings_.RemappingOn() || type == -1 || type == 4) return KeyTranslation::Unchanged;
  // The side's own system layout types: its accent keys and the remapper's
  // must not both act on one key (the accent key twice would give "´e").
  if (systemLayoutTypes_) return KeyTranslation::Unchanged;
  if (message.lParam & (kExtendedKeyFlag | kAltContextFlag)) return KeyTranslation::Unchanged;
  if ((modifiers.control && !modifiers.shift) || modifiers.alt) return KeyTranslation::Unchanged;

  const int scanCode = ScanCodeOf(message.lParam);
  const bool shift = modifiers.shift;
  if (scanCode == kScanGraveKey || scanCode == kScanBackslashKey) {
    const uint8_t entry = KeyListEntry(sideList_[side_], scanCode, accentState_, shift);
    if (entry == kDeadKey3) return EnterAccentState(3);
    return Produce(message, entry);
  }
  if (scanCode < 1 || scanCode > kLayoutKeys) return KeyTranslation::Unchanged;
  const uint8_t entry = sideTable_[side_]->Entry(scanCode, accentState_, shift);
  if (entry == kDeadKey1) return EnterAccentState(shift ? 2 : 1);
  if (entry == kDeadKey2) return EnterAccentState(2);
  if (entry == kEntryNone || entry == kEntryKeep) return KeyTranslation::Unchanged;
  return Produce(message, entry);
}

KeyTranslation KeyboardRemapper::EnterAccentState(int state) {
  accentState_ = state;
  countdown_ = accentLength_;
  return KeyTranslation::Dead;
}

// Writes the character and uses up one pass of the accent.
KeyTranslation KeyboardRemapper::Produce(KeyMessage& message, uint8_t entry) {
  message.wParam = entry;
  if (countdown_ > 0) --countdown_;
  if (countdown_ <= 0) accentState_ = 0;
  return KeyTranslation::Produced;
}

}  // namespace vokra
