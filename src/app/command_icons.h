#pragma once
// The pictures of the tool-bar commands, drawn as line art in the text
// colour of the current style (so they stay readable in the dark style),
// at any size; a disabled command is drawn in the disabled text colour.
#include <QIcon>

namespace vokra {

// The picture of a command; an empty icon for commands without one.
QIcon CommandIcon(int commandId);
// The program's picture (the book with the V), for the window and the
// picture button beside the input box.
QIcon ProgramIcon();

}  // namespace vokra
