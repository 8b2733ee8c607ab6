#include "editing/spell_options.h"

#include "platform/settings/settings_keys.h"

namespace vokra {

SpellOptions SpellOptions::Read() {
  return {GetSetting(Setting::AlwaysSuggest) != 0, GetSetting(Setting::IgnoreWordsInUppercase) != 0,
          GetSetting(Setting::IgnoreWordsWithNumbers) != 0};
}

void SpellOptions::Write() const {
  PutSetting(Setting::AlwaysSuggest, alwaysSuggest ? 1 : 0);
  PutSetting(Setting::IgnoreWordsInUppercase, ignoreUppercase ? 1 : 0);
  PutSetting(Setting::IgnoreWordsWithNumbers, ignoreNumbers ? 1 : 0);
}

}  // namespace vokra
