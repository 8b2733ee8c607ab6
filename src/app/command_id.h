#pragma once
// The names of the main window's commands and of the menu groups they are
// shown in. A command's number is the catalog message of its text (and the
// action's object name, "command" and the number), so the same number names
// a command in the code, in the catalogs and to the accessibility tools.
namespace vokra {

enum class CommandId : int {
  // Dictionary menu: the sets (the language code each opens is message
  // 2002.. in the same order), the history, the start at logon, closing.
  EnglishCzech = 102,
  GermanCzech = 103,
  RussianCzech = 104,
  ItalianCzech = 106,
  FrenchCzech = 407,
  SpanishCzech = 107,
  SlovakCzech = 108,
  PolishCzech = 32890,
  HungarianCzech = 32891,
  PortugueseCzech = 32892,
  SwedishCzech = 32893,
  FinnishCzech = 32894,
  CroatianCzech = 32895,
  HistoryPopup = 32939,
  HistoryList = 1200,
  StartAtLogon = 32903,
  Close = 32844,

  // Edit menu: the input box, the list's word, the pairs, the labels.
  Undo = 57643,
  Cut = 57635,
  Copy = 57634,
  Paste = 57637,
  ClearInput = 32836,
  ListWordToInput = 32900,
  CopyEntryCzechSide = 1000,
  CopyEntryForeignSide = 32906,
  CaptureWord = 129,
  NewPair = 123,
  NewPairFromInput = 32902,
  CopyOfPair = 32899,
  EditPair = 124,
  DeletePair = 125,
  UndeletePair = 5000,
  MovePairUp = 127,
  MovePairDown = 128,
  ClearType = 32999,
  LabelA = 33000,
  LabelB = 33002,
  LabelC = 33003,

  // Search menu.
  LookUp = 32848,
  LookUpTranslationOtherWay = 32896,
  ReverseDirection = 32897,
  ForeignHeadwords = 32839,
  CzechHeadwords = 32838,
  GeneratedList = 131,
  SearchList = 134,
  SearchByType = 32904,
  FindPhrases = 32877,

  // Options menu.
  SearchAsYouType = 32850,
  FillInputFromList = 32935,
  BeepOnMismatch = 32851,
  BothDirections = 32889,
  BaseWord = 32943,
  WordNotFoundNotice = 32933,
  UnlimitedSimilarSearch = 32872,
  EscapeMinimizes = 32886,
  EscapeCloses = 33006,
  WatchClipboard = 32852,
  PasteClipboardAtStart = 32867,
  ConvertHtmlOnPaste = 32930,
  GlobalCaptureShortcut = 450110,
  SpellAllDictionaries = 32940,
  StartAtBeginning = 32998,
  AllowSeveralInstances = 32936,
  AlwaysOnTop = 32853,
  AddToTrainer = 182,
  ExportCsv = 480010,
  ExportAnki = 480011,
  KeyboardSettings = 32797,

  // Speech sub-menu. The voice families (the Voice sub-menu) are numbered by
  // the speech settings, 32915 and on.
  SpeakInput = 32901,
  SpeakListWord = 32829,
  RecordedVoice = 32907,
  MixedVoice = 32913,
  SyntheticVoice = 32914,
  Speaker1 = 32909,
  Speaker2 = 32910,
  Speaker3 = 32911,
  Speaker4 = 32912,

  // View menu.
  EditToolBar = 17000,
  OptionsToolBar = 17001,
  StatusBar = 59393,
  ClassicStyle = 32947,
  DefaultStyle = 32949,
  BlueStyle = 32950,
  DarkStyle = 32951,
  Fonts = 32847,
  SelectionColour = 32828,
  SelectionTextColour = 32830,
  OddRowColour = 32887,
  EvenRowColour = 32888,
  SelectionInTypeColours = 32878,
  TypeColours = 32868,

  // Help menu.
  Help = 57670,
  About = 32856,
};

// The catalog number of a command (its text, its object name).
constexpr int Number(CommandId id) { return static_cast<int>(id); }

// The groups of the menus. A command names its group; the menus list their
// groups in order (menu_layout.cpp), and a group shows its commands in the
// order they were added.
enum class MenuGroup {
  None,  // in no menu (a tool bar or a key alone)
  DictionarySets,
  DictionaryHistory,
  DictionaryStart,
  DictionaryClose,
  EditUndo,
  EditClipboard,
  EditClear,
  EditListWord,
  EditListCopy,
  EditPairs,
  EditLabels,
  SearchLookUp,
  SearchDirection,
  SearchLists,
  OptionsTyping,
  OptionsEscape,
  OptionsClipboard,
  OptionsProgram,
  OptionsExport,
  SpeechSpeak,
  SpeechModes,
  SpeechSpeakers,
  SpeechVoices,
  ViewBars,
  ViewStyles,
  ViewColours,
  HelpHelp,
  HelpAbout,
};

}  // namespace vokra
