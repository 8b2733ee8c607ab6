#pragma once
// The pictures of the tool-bar commands, drawn as line art in the text
// colour of the current style (so they stay readable in the dark style),
// at any size; a disabled command is drawn in the disabled text colour.
#include <QIcon>

namespace vokra {

// The pictures there are, each drawn by a function of its name.
enum class CommandPicture {
  None,
  LookUp,
  TranslationOtherWay,
  SwitchDirection,
  History,
  Undo,
  Cut,
  Copy,
  ListWordToInput,
  GeneratedList,
  ListSearch,
  PhraseSearch,
  SearchAsYouType,
  BothDirections,
  AlwaysOnTop,
  NewPair,
  EditPair,
  DeletePair,
  Help,
};

// A command's picture; an empty icon for CommandPicture::None.
QIcon CommandIcon(CommandPicture picture);
// The program's picture (the book with the V), for the window and the
// picture button beside the input box.
QIcon ProgramIcon();

}  // namespace vokra
