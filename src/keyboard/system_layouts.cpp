#include "keyboard/system_layouts.h"

#include <algorithm>

namespace vokra {

namespace {

using IdList = std::vector<uint16_t>;

IdList SpanishIds() {
  IdList ids;
  for (int k = 0; k <= 19; ++k) ids.push_back(static_cast<uint16_t>(0x040A + k * 0x400));
  return ids;
}

struct LanguageLists {
  IdList accepted;  // first pass
  IdList fallback;  // second pass
};

// The accepted language identifiers of each layout number.
const std::vector<LanguageLists>& ListsByLayoutNumber() {
  static const std::vector<LanguageLists> lists = [] {
    const IdList czech = {0x0405};
    const IdList slovak = {0x041B};
    const IdList czechOrSlovak = {0x0405, 0x041B};
    const IdList english = {0x0409, 0x0809, 0x0C09, 0x1009, 0x1409, 0x1809,
                            0x1C09, 0x2009, 0x2409, 0x2809, 0x2C09};
    return std::vector<LanguageLists>{
        {czech, slovak},                                             // 0 Czech
        {english, czechOrSlovak},                                    // 1 English
        {{0x0407, 0x0807, 0x0C07, 0x1007, 0x1407}, czechOrSlovak},   // 2 German
        {{0x0419}, {}},                                              // 3 Russian
        {{0x0410, 0x0810}, english},                                 // 4 Italian
        {{0x040C, 0x080C, 0x0C0C, 0x100C, 0x140C}, english},         // 5 French
        {SpanishIds(), english},                                     // 6 Spanish
        {slovak, czechOrSlovak},                                     // 7 Slovak
        {{0x0415}, czechOrSlovak},                                   // 8 Polish
        {{0x040E}, czechOrSlovak},                                   // 9 Hungarian
        {{0x0416, 0x0816}, english},                                 // 10 Portuguese
        {{0x041D, 0x081D}, english},                                 // 11 Swedish
        {{0x040B}, english},                                         // 12 Finnish
        {english, english},                                          // 13 the rest
    };
  }();
  return lists;
}

std::vector<LayoutHandle> ListedLayouts(const SystemLayouts& layouts) {
  std::vector<LayoutHandle> installed = layouts.InstalledLayouts();
  if (installed.size() > kMaxListedLayouts) installed.resize(kMaxListedLayouts);
  return installed;
}

std::optional<LayoutHandle> FirstWithLanguage(const std::vector<LayoutHandle>& installed,
                                              const IdList& ids) {
  for (LayoutHandle layout : installed) {
    if (std::find(ids.begin(), ids.end(), LanguageIdOf(layout)) != ids.end()) return layout;
  }
  return std::nullopt;
}

bool IsCurrent(const SystemLayouts& layouts, LayoutHandle layout) {
  const auto current = layouts.CurrentLayout();
  return current && *current == layout;
}

}  // namespace

std::optional<LayoutHandle> LayoutForLanguage(const SystemLayouts& layouts, int layoutNumber) {
  const auto& lists = ListsByLayoutNumber();
  if (layoutNumber < 0 || layoutNumber >= static_cast<int>(lists.size())) return std::nullopt;
  const auto installed = ListedLayouts(layouts);
  const LanguageLists& wanted = lists[layoutNumber];
  if (auto layout = FirstWithLanguage(installed, wanted.accepted)) return layout;
  return FirstWithLanguage(installed, wanted.fallback);
}

bool HasLayoutWithId(const SystemLayouts& layouts, int languageId) {
  if (languageId == -1) return false;
  for (LayoutHandle layout : ListedLayouts(layouts))
    if (LanguageIdOf(layout) == languageId) return true;
  return false;
}

int ActivateLayoutById(SystemLayouts& layouts, int languageId) {
  if (languageId == -1) return 0;
  for (LayoutHandle layout : ListedLayouts(layouts)) {
    if (LanguageIdOf(layout) != languageId) continue;
    if (IsCurrent(layouts, layout)) return 0;
    return layouts.ActivateForProcess(layout) ? 1 : 0;
  }
  return 0;
}

std::optional<LayoutHandle> ActivateLayoutForLanguage(SystemLayouts& layouts, int layoutNumber) {
  const auto layout = LayoutForLanguage(layouts, layoutNumber);
  if (!layout || IsCurrent(layouts, *layout)) return std::nullopt;
  const auto previous = layouts.CurrentLayout();
  if (!layouts.ActivateForProcess(*layout)) return std::nullopt;
  return previous;
}

}  // namespace vokra
