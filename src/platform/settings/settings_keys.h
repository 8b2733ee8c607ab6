#pragma once
// Every setting the program keeps in the per-user profile file, in one table:
// its section, its key, whether it is a number or a text, and its default.
// Section and key names that are message strings of the language module are
// looked up at each access. Every reader and writer goes through here, so a
// key's default lives in exactly one place.
#include <cstdint>
#include <string>

namespace vokra {

class ProfileFile;

enum class Setting {
  // Settings section (message string 32).
  OptionsWord, FillInputFromList, AllowSeveralInstances, RestartHandOver, Skin, NumList,
  Search, SearchOn, WordNotFound, SavePos, BasicWord, SpellDic, Status, Speaker, Born, Synt,
  Mixed, Tts, Split, CheckType, SortListNum,
  // Dictionary section (message string 10).
  DictionaryTag, DictionaryLanguage,
  // Window places.
  MainX, MainY, MainW, MainH, Maximized,
  MainX2, MainY2, MainW2, MainH2, Maximized2,
  MainX3, MainY3, MainW3, MainH3, Maximized3,
  // "Tools".
  ToolsSwitch, ToolsClen, Display, AlwaysSuggest, IgnoreWordsInUppercase, IgnoreWordsWithNumbers,
  TeaCheck, TeacherCheck, Teacher, Types, Check1, Check2, Check3,
  // "TOOLS" "CLEN": the label column for languages 2 and 4.
  ClenEnabled,
  // Entry editor place.
  DicEditPosX, DicEditPosY, DicEditMaxX, DicEditMaxY,
  // Read directly by the keyboard code.
  FontCzech, FontSpecial, FontRussian,
  KeyboardQwerty, KeyboardQwertys, KeyboardType, KeyboardPrimary, KeyboardSecondary,
  KeyboardSystem, KeyboardPrimLang, KeyboardSecLang,
  LanguageOfMenu,
  // The folder word pairs were last exported to.
  ExportFolder,
  Count
};

struct SettingDefinition {
  Setting id;
  int sectionMessage;   // message string naming the section, or 0
  const char* section;  // the section's fixed name when sectionMessage is 0
  int keyMessage;       // message string naming the key, or 0
  const char* key;      // the key's fixed name when keyMessage is 0
  bool text;            // a text value (else an integer)
  int defaultNumber;
  const char* defaultText;
};

const SettingDefinition& DefinitionOf(Setting id);
std::string SectionOf(const SettingDefinition& setting);
std::string KeyOf(const SettingDefinition& setting);

// Reads and writes through the process-wide profile (Profile()) unless a
// profile is given.
int GetSetting(Setting id);
int GetSetting(const ProfileFile& profile, Setting id);
bool PutSetting(Setting id, int value);
std::string GetSettingText(Setting id);
std::string GetSettingText(const ProfileFile& profile, Setting id);
bool PutSettingText(Setting id, const std::string& value);

// The "Tools" switches stored as the texts "0" and "1": anything but "1" is off.
bool GetSwitch(Setting id);
bool PutSwitch(Setting id, bool on);

// Upper bound of a generated word list: values outside 1000..10000 act as 1000.
int GeneratedListLimit(const ProfileFile& profile);

// The saved list position of the dictionary with a language number
// ("SAVEPOSL3" for 3); -1 when none.
std::string SavedPositionKey(long languageNumber);
long GetSavedPosition(long languageNumber);
bool PutSavedPosition(long languageNumber, long recordNumber);

// History slot key: the first letter of the language code ('X' when the code
// is not one of message strings 2000..2014) and the slot 0..29.
std::string HistoryKey(const std::string& languageCode, int slot);

// Bits of the options word.
enum OptionBit : std::uint32_t {
  kWatchClipboard = 0x1,
  kAlwaysOnTop = 0x2,
  kHomeHeadwords = 0x4,
  kBeepOnMismatch = 0x8,
  kSearchAsYouType = 0x10,
  kPasteClipboardAtStart = 0x40,
  kEscapeMinimizes = 0x80,
  kBothDirections = 0x100,
  kSecondToolBarHidden = 0x200,
  kConvertHtmlOnPaste = 0x400,
  kFirstToolBarHidden = 0x800,
  kEscapeCloses = 0x1000,
};

// Keys named by ranges of message strings: colour keys, type colours, fonts,
// keyboard layouts per language.
std::string ColourSection();      // message string 31
std::string TypeColourSection();  // message string 132
std::string FontSection();        // message string 46
std::string LayoutSection();      // message string 32798
// The font default of a font key: message string 29 -> 39; language codes
// 2002..2014: 3000 for 2004, 39 for 2008..2010, 40 for the rest.
std::string DefaultFontText(int keyMessage);

}  // namespace vokra
