#pragma once
// The on/off options of the main window: the bits of the options word and
// the options kept under keys of their own, with the pairs that exclude each
// other. Knows nothing of windows; the window asks and toggles.
#include <array>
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
  // Writes the options word and the keys of their own that this class
  // stores. A change made by Set or SetDirection is written at once (only
  // what differs from the file), so a session that ends without a close
  // loses nothing.
  void Save();

  // An option given for this run only (the command line's `-t1`): it acts
  // like Set but the stored value stays what it was, until Set changes it.
  void SetForThisRun(MainOption option, bool on);

  bool On(MainOption option) const;
  // Sets an option and switches off the one that excludes it.
  void Set(MainOption option, bool on);
  void Toggle(MainOption option) { Set(option, !On(option)); }

  // The direction kept in the options word (bit 2).
  int Direction() const { return (word_ & kHomeHeadwords) ? 1 : 0; }
  void SetDirection(int direction);
  std::uint32_t Word() const { return word_; }
  // The options word as stored: run-only values replaced by their stored ones.
  std::uint32_t StoredWord() const { return (word_ & ~runOnly_) | (runOnlyStored_ & runOnly_); }

  // The option that cannot be on together with this one, if any.
  static bool Excluding(MainOption option, MainOption* other);

 private:
  // Writes what differs from the last values read or written.
  void SaveChanges();

  std::uint32_t word_ = 0;
  std::uint32_t runOnly_ = 0, runOnlyStored_ = 0;  // bits given for this run, their stored values
  bool loaded_ = false;
  std::array<int, 6> written_{};  // options word, FillInput, AllowSeveral, WordNotFound, BasicWord, SpellDic
  bool fillInput_ = false, allowSeveral_ = false, searchOn_ = false, wordNotFound_ = false,
       baseWord_ = false, spellDic_ = false, savePos_ = true, status_ = true;
};

}  // namespace vokra
