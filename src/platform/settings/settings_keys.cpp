#include "platform/settings/settings_keys.h"

#include <cstdio>

#include "platform/messages.h"
#include "platform/profile.h"

namespace vokra {

namespace {

constexpr int kSettingsSection = 32;
constexpr int kDictionarySection = 10;

#define NUMBER(id, secMsg, sec, keyMsg, key, def) {Setting::id, secMsg, sec, keyMsg, key, false, def, ""}
#define TEXT(id, secMsg, sec, keyMsg, key, def) {Setting::id, secMsg, sec, keyMsg, key, true, 0, def}

// In the order of the Setting enumeration.
const SettingDefinition kSpecs[] = {
    NUMBER(OptionsWord, kSettingsSection, "", 28, "", 0),
    NUMBER(FillInputFromList, kSettingsSection, "", 19, "", 0),
    NUMBER(AllowSeveralInstances, kSettingsSection, "", 20, "", 0),
    NUMBER(RestartHandOver, kSettingsSection, "", 21, "", 0),
    NUMBER(Skin, kSettingsSection, "", 0, "SKIN", 2),
    NUMBER(NumList, kSettingsSection, "", 0, "NUMLIST", 1000),
    NUMBER(Search, kSettingsSection, "", 0, "SEARCH", -1),
    NUMBER(SearchOn, kSettingsSection, "", 0, "SEARCHON", 0),
    NUMBER(WordNotFound, kSettingsSection, "", 0, "WORDNOTFOUND", 0),
    NUMBER(SavePos, kSettingsSection, "", 0, "SAVEPOS", 1),
    NUMBER(BasicWord, kSettingsSection, "", 0, "BASICWORD", 0),
    NUMBER(SpellDic, kSettingsSection, "", 0, "SPELLDIC", 0),
    NUMBER(Status, kSettingsSection, "", 0, "STATUS", 1),
    NUMBER(Speaker, kSettingsSection, "", 0, "SPEAKER", 0),
    NUMBER(Born, kSettingsSection, "", 0, "BORN", 0),
    NUMBER(Synt, kSettingsSection, "", 0, "SYNT", 0),
    NUMBER(Mixed, kSettingsSection, "", 0, "MIXED", 0),
    NUMBER(Tts, kSettingsSection, "", 0, "TTS", 0),
    NUMBER(Split, kSettingsSection, "", 0, "SPLIT", 0),
    NUMBER(CheckType, kSettingsSection, "", 0, "CHECKTYPE", 0),
    NUMBER(SortListNum, kSettingsSection, "", 0, "SORTLISTNUM", 0),
    TEXT(DictionaryTag, kDictionarySection, "", 11, "", ""),
    TEXT(DictionaryLanguage, kDictionarySection, "", 13, "", ""),
    NUMBER(MainX, 0, "Screen Layout", 0, "MainX", 0),
    NUMBER(MainY, 0, "Screen Layout", 0, "MainY", 0),
    NUMBER(MainW, 0, "Screen Layout", 0, "MainW", 640),
    NUMBER(MainH, 0, "Screen Layout", 0, "MainH", 480),
    NUMBER(Maximized, 0, "Screen Layout", 0, "Maximized", 0),
    NUMBER(MainX2, 0, "Screen Layout 2", 0, "MainX2", 0),
    NUMBER(MainY2, 0, "Screen Layout 2", 0, "MainY2", 0),
    NUMBER(MainW2, 0, "Screen Layout 2", 0, "MainW2", 640),
    NUMBER(MainH2, 0, "Screen Layout 2", 0, "MainH2", 480),
    NUMBER(Maximized2, 0, "Screen Layout 2", 0, "Maximized2", 0),
    NUMBER(MainX3, 0, "Screen Layout 3", 0, "MainX3", 0),
    NUMBER(MainY3, 0, "Screen Layout 3", 0, "MainY3", 0),
    NUMBER(MainW3, 0, "Screen Layout 3", 0, "MainW3", 640),
    NUMBER(MainH3, 0, "Screen Layout 3", 0, "MainH3", 480),
    NUMBER(Maximized3, 0, "Screen Layout 3", 0, "Maximized3", 0),
    TEXT(ToolsSwitch, 0, "Tools", 0, "Tools", "0"),
    TEXT(ToolsClen, 0, "Tools", 0, "Clen", "0"),
    NUMBER(Display, 0, "Tools", 0, "Display", 750),
    NUMBER(AlwaysSuggest, 0, "Tools", 0, "AlwaysSuggest", 1),
    NUMBER(IgnoreWordsInUppercase, 0, "Tools", 0, "IgnoreWordsInUppercase", 1),
    NUMBER(IgnoreWordsWithNumbers, 0, "Tools", 0, "IgnoreWordsWithNumbers", 1),
    NUMBER(TeaCheck, 0, "Tools", 0, "TeaCheck", 1),
    NUMBER(TeacherCheck, 0, "Tools", 0, "TeacherCheck", 1),
    TEXT(Teacher, 0, "Tools", 0, "Teacher", ""),
    TEXT(Types, 0, "Tools", 0, "Types", ""),
    NUMBER(Check1, 0, "Tools", 0, "Check1", 0),
    NUMBER(Check2, 0, "Tools", 0, "Check2", 0),
    NUMBER(Check3, 0, "Tools", 0, "Check3", 0),
    NUMBER(ClenEnabled, 0, "TOOLS", 0, "CLEN", 0),
    NUMBER(DicEditPosX, 0, "DICEDIT", 0, "POSX", 0),
    NUMBER(DicEditPosY, 0, "DICEDIT", 0, "POSY", 0),
    NUMBER(DicEditMaxX, 0, "DICEDIT", 0, "MAXX", 0),
    NUMBER(DicEditMaxY, 0, "DICEDIT", 0, "MAXY", 0),
    TEXT(FontCzech, 0, "Fonts", 0, "Czech", "Arial"),
    TEXT(FontSpecial, 0, "Fonts", 0, "Special", "Arial"),
    TEXT(FontRussian, 0, "Fonts", 0, "Russian", "Arial"),
    NUMBER(KeyboardQwerty, 0, "Settings", 0, "QWERTY", 0),
    NUMBER(KeyboardQwertys, 0, "Settings", 0, "QWERTYS", 0),
    NUMBER(KeyboardType, 0, "Settings", 0, "Type", 0),
    NUMBER(KeyboardPrimary, 0, "Settings", 0, "Primary", 0),
    NUMBER(KeyboardSecondary, 0, "Settings", 0, "Secondary", 0),
    NUMBER(KeyboardSystem, 0, "Settings", 0, "System", 0),
    NUMBER(KeyboardPrimLang, 0, "Settings", 0, "PrimLang", 0),
    NUMBER(KeyboardSecLang, 0, "Settings", 0, "SecLang", 2),
    TEXT(LanguageOfMenu, 0, "Language", 0, "Language of Menu", ""),
    TEXT(ExportFolder, 0, "Export", 0, "Folder", ""),
};
#undef NUMBER
#undef TEXT

static_assert(sizeof(kSpecs) / sizeof(kSpecs[0]) == static_cast<size_t>(Setting::Count),
              "one table row per setting");

}  // namespace

const SettingDefinition& DefinitionOf(Setting id) { return kSpecs[static_cast<int>(id)]; }

std::string SectionOf(const SettingDefinition& setting) {
  return setting.sectionMessage ? MessageString(setting.sectionMessage) : std::string(setting.section);
}

std::string KeyOf(const SettingDefinition& setting) {
  return setting.keyMessage ? MessageString(setting.keyMessage) : std::string(setting.key);
}

int GetSetting(const ProfileFile& profile, Setting id) {
  const SettingDefinition& setting = DefinitionOf(id);
  return profile.GetProfileInt(SectionOf(setting), KeyOf(setting), setting.defaultNumber);
}
int GetSetting(Setting id) { return GetSetting(Profile(), id); }

bool PutSetting(Setting id, int value) {
  const SettingDefinition& setting = DefinitionOf(id);
  return Profile().WriteProfileInt(SectionOf(setting), KeyOf(setting), value);
}

std::string GetSettingText(const ProfileFile& profile, Setting id) {
  const SettingDefinition& setting = DefinitionOf(id);
  return profile.GetProfileString(SectionOf(setting), KeyOf(setting), setting.defaultText);
}
std::string GetSettingText(Setting id) { return GetSettingText(Profile(), id); }

bool PutSettingText(Setting id, const std::string& value) {
  const SettingDefinition& setting = DefinitionOf(id);
  return Profile().WriteProfileString(SectionOf(setting), KeyOf(setting), value);
}

bool GetSwitch(Setting id) { return GetSettingText(id) == "1"; }
bool PutSwitch(Setting id, bool on) { return PutSettingText(id, on ? "1" : "0"); }

int GeneratedListLimit(const ProfileFile& profile) {
  int limit = GetSetting(profile, Setting::NumList);
  return limit < 1000 || limit > 10000 ? 1000 : limit;
}

std::string SavedPositionKey(long languageNumber) {
  char key[32];
  std::snprintf(key, sizeof key, "SAVEPOSL%ld", languageNumber);
  return key;
}

long GetSavedPosition(long languageNumber) {
  return Profile().GetProfileInt(MessageString(kSettingsSection), SavedPositionKey(languageNumber), -1);
}

bool PutSavedPosition(long languageNumber, long recordNumber) {
  return Profile().WriteProfileInt(MessageString(kSettingsSection), SavedPositionKey(languageNumber),
                                   static_cast<int>(recordNumber));
}

std::string HistoryKey(const std::string& languageCode, int slot) {
  const char letter = FindLanguageCode(languageCode) ? languageCode[0] : 'X';
  char key[32];
  std::snprintf(key, sizeof key, "H%c%d", letter, slot);
  return key;
}

std::string ColourSection() { return MessageString(31); }
std::string TypeColourSection() { return MessageString(132); }
std::string FontSection() { return MessageString(46); }
std::string LayoutSection() { return MessageString(32798); }

std::string DefaultFontText(int keyMessage) {
  if (keyMessage == 29) return MessageString(39);
  if (keyMessage == 2004) return MessageString(3000);
  if (keyMessage >= 2008 && keyMessage <= 2010) return MessageString(39);
  return MessageString(40);
}

}  // namespace vokra
