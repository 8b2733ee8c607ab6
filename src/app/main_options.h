#pragma once
// The on/off options of the main window: the bits of the options word and
// the options kept under keys of their own, with the pairs that exclude each
// other. Knows nothing of windows; the window asks and toggles.
#include <cstdint>

#include "platform/settings/settings_keys.h"

namespace vokra {

enum class MainOption {
  WatchClipboard, AlwaysOnTop, BeepOnMismatch, SearchAsYouType, PasteClipboardAtStart,
  EscapeMinimizes, BothDirections, SecondToolBarHidden, ConvertHtmlOnPaste, FirstToolBarHidden,
  EscapeCloses,
  // Kept under keys of their own.
  FillInputFromList, AllowSeveralInstances, SearchOn, WordNotFound, BaseWord, SpellDic, SavePos,
  StatusBar,
};

class MainOptions {
 public:
  // Reads the options word and the keys; the base-word fallback switches
  // BothDirections off.
  void Load();
  // Writes the options word and the keys that are written at close.
  void Save() const;

  bool On(MainOption option) const;
  // Sets an option and switches off the one that excludes it.
  void Set(MainOption option, bool on);
  void Toggle(MainOption option) { Set(option, !On(option)); }

  // The direction kept in the options word (bit 2).
  int Direction() const { return (word_ & kHomeHeadwords) ? 1 : 0; }
  void SetDirection(int direction);
  std::uint32_t Word() const { return word_; }

  // The option that cannot be on together with this one, if any.
  static bool Excluding(MainOption option, MainOption* other);

 private:
  std::uint32_t word_ = 0;
  bool fillInput_ = false, allowSeveral_ = false, searchOn_ = false, wordNotFound_ = false,
       baseWord_ = false, spellDic_ = false, savePos_ = true, status_ = true;
};

}  // namespace vokra
