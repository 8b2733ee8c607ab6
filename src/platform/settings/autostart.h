#pragma once
// Starting the program at user logon: an XDG autostart entry
// (~/.config/autostart/vokra32.desktop) whose Exec line holds the command.
// An entry without an Exec command counts as off.
#include <string>

namespace vokra {

// The autostart entry's path ($XDG_CONFIG_HOME/autostart/vokra32.desktop).
std::string AutoStartEntryPath();

// The executable named by an Exec command: a quoted first word, or the text
// before the first " /" (the program's own flags), trimmed.
std::string ExecutableOfCommand(const std::string& command);

// True when the entry's command names this executable.
bool IsAutoStartOn(const std::string& executablePath);
bool IsAutoStartOn();
// On: writes the entry with the command "<executable>" /l; off: writes it
// with an empty command (and hidden). Returns 0, or the errno of the failure
// (nothing is changed then).
int SetAutoStart(bool on, const std::string& executablePath);
int SetAutoStart(bool on);

}  // namespace vokra
