#include "app/menu_layout.h"

#include <algorithm>
#include <stdexcept>

namespace vokra {
namespace {

using G = MenuGroup;
constexpr MenuPart kSeparator{};
// The Speech sub-menu of the Options menu, and in it the Voice sub-menu.
constexpr MenuPart kSpeechMenu{.submenu = 483001};
constexpr MenuPart kVoiceMenu{.submenu = 483000};

const std::vector<MenuLayout> kMenuBar = {
    {11701, {{G::DictionarySets}, kSeparator, {G::DictionaryHistory}, kSeparator, {G::DictionaryStart}, kSeparator,
             {G::DictionaryClose}}},
    {11702, {{G::EditUndo}, {G::EditClipboard}, {G::EditClear}, kSeparator, {G::EditListWord}, {G::EditListCopy},
             kSeparator, {G::EditPairs}, kSeparator, {G::EditLabels}}},
    {11703, {{G::SearchLookUp}, kSeparator, {G::SearchDirection}, kSeparator, {G::SearchLists}}},
    {11704, {{G::OptionsTyping}, kSeparator, {G::OptionsEscape}, kSeparator, {G::OptionsClipboard}, kSeparator,
             {G::OptionsProgram}, kSeparator, kSpeechMenu, kSeparator, {G::OptionsExport}}},
    {11705, {{G::ViewBars}, kSeparator, {G::ViewStyles}, kSeparator, {G::ViewColours}}},
    {11706, {{G::HelpHelp}, kSeparator, {G::HelpAbout}}},
};

const std::vector<MenuLayout> kSubMenus = {
    {kSpeechMenu.submenu, {{G::SpeechSpeak}, kSeparator, {G::SpeechModes}, kSeparator, {G::SpeechSpeakers}, kVoiceMenu}},
    {kVoiceMenu.submenu, {{G::SpeechVoices}}},
};

}  // namespace

const std::vector<MenuLayout>& MenuBarLayout() { return kMenuBar; }

const MenuLayout& MenuLayoutOf(int title) {
  for (const auto* menus : {&kMenuBar, &kSubMenus}) {
    auto it = std::find_if(menus->begin(), menus->end(), [title](const MenuLayout& m) { return m.title == title; });
    if (it != menus->end()) return *it;
  }
  throw std::logic_error("no menu titled by message " + std::to_string(title));
}

}  // namespace vokra
