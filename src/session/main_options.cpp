#include "session/main_options.h"

namespace vokra {
namespace {

std::uint32_t BitOf(MainOption option) {
  switch (option) {
    case MainOption::WatchClipboard: return kWatchClipboard;
    case MainOption::AlwaysOnTop: return kAlwaysOnTop;
    case MainOption::BeepOnMismatch: return kBeepOnMismatch;
    case MainOption::SearchAsYouType: return kSearchAsYouType;
    case MainOption::PasteClipboardAtStart: return kPasteClipboardAtStart;
    case MainOption::EscapeMinimizes: return kEscapeMinimizes;
    case MainOption::BothDirections: return kBothDirections;
    case MainOption::SecondToolBarHidden: return kSecondToolBarHidden;
    case MainOption::ConvertHtmlOnPaste: return kConvertHtmlOnPaste;
    case MainOption::FirstToolBarHidden: return kFirstToolBarHidden;
    case MainOption::EscapeCloses: return kEscapeCloses;
    default: return 0;
  }
}

}  // namespace

bool MainOptions::Excluding(MainOption option, MainOption* other) {
  static const std::pair<MainOption, MainOption> kPairs[] = {
      {MainOption::SearchAsYouType, MainOption::FillInputFromList},
      {MainOption::EscapeMinimizes, MainOption::EscapeCloses},
      {MainOption::BothDirections, MainOption::BaseWord},
  };
  for (const auto& [a, b] : kPairs) {
    if (option == a) return *other = b, true;
    if (option == b) return *other = a, true;
  }
  return false;
}

void MainOptions::Load() {
  word_ = static_cast<std::uint32_t>(GetSetting(Setting::OptionsWord));
  fillInput_ = GetSetting(Setting::FillInputFromList) != 0;
  allowSeveral_ = GetSetting(Setting::AllowSeveralInstances) != 0;
  searchOn_ = GetSetting(Setting::SearchOn) != 0;
  wordNotFound_ = GetSetting(Setting::WordNotFound) != 0;
  savePos_ = GetSetting(Setting::SavePos) != 0;
  baseWord_ = GetSetting(Setting::BasicWord) != 0;
  if (baseWord_) word_ &= ~static_cast<std::uint32_t>(kBothDirections);
  spellDic_ = GetSetting(Setting::SpellDic) != 0;
  status_ = GetSetting(Setting::Status) != 0;
  runOnly_ = runOnlyStored_ = 0;
  written_ = {GetSetting(Setting::OptionsWord), fillInput_, allowSeveral_, wordNotFound_,
              GetSetting(Setting::BasicWord) != 0, spellDic_};
  loaded_ = true;
}

void MainOptions::Save() {
  written_.fill(-1);
  SaveChanges();
}

void MainOptions::SaveChanges() {
  static constexpr Setting kKeys[] = {Setting::OptionsWord, Setting::FillInputFromList,
                                      Setting::AllowSeveralInstances, Setting::WordNotFound,
                                      Setting::BasicWord, Setting::SpellDic};
  const std::array<int, 6> values = {static_cast<int>(StoredWord()), fillInput_, allowSeveral_,
                                     wordNotFound_, baseWord_, spellDic_};
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] == written_[i]) continue;
    if (PutSetting(kKeys[i], values[i])) written_[i] = values[i];
  }
}

void MainOptions::SetForThisRun(MainOption option, bool on) {
  const std::uint32_t bit = BitOf(option);
  if (bit == 0 || (runOnly_ & bit)) return Set(option, on);
  runOnlyStored_ = (runOnlyStored_ & ~bit) | (word_ & bit);
  if (on) word_ |= bit;
  else word_ &= ~bit;
  runOnly_ |= bit;
}

bool MainOptions::On(MainOption option) const {
  switch (option) {
    case MainOption::FillInputFromList: return fillInput_;
    case MainOption::AllowSeveralInstances: return allowSeveral_;
    case MainOption::SearchOn: return searchOn_;
    case MainOption::WordNotFound: return wordNotFound_;
    case MainOption::BaseWord: return baseWord_;
    case MainOption::SpellDic: return spellDic_;
    case MainOption::SavePos: return savePos_;
    case MainOption::StatusBar: return status_;
    default: return (word_ & BitOf(option)) != 0;
  }
}

void MainOptions::Set(MainOption option, bool on) {
  MainOption other;
  if (on && Excluding(option, &other)) Set(other, false);
  switch (option) {
    case MainOption::FillInputFromList: fillInput_ = on; break;
    case MainOption::AllowSeveralInstances: allowSeveral_ = on; break;
    case MainOption::SearchOn: searchOn_ = on; break;
    case MainOption::WordNotFound: wordNotFound_ = on; break;
    case MainOption::BaseWord: baseWord_ = on; break;
    case MainOption::SpellDic: spellDic_ = on; break;
    case MainOption::SavePos: savePos_ = on; break;
    case MainOption::StatusBar: status_ = on; break;
    default:
      if (on) word_ |= BitOf(option);
      else word_ &= ~BitOf(option);
      runOnly_ &= ~BitOf(option);  // chosen in the window: stored from now on
  }
  if (loaded_) SaveChanges();
}

void MainOptions::SetDirection(int direction) {
  if (direction == 1) word_ |= kHomeHeadwords;
  else word_ &= ~static_cast<std::uint32_t>(kHomeHeadwords);
  if (loaded_) SaveChanges();
}

}  // namespace vokra
