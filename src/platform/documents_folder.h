#pragma once
// The user's documents folder (the desktop's "Documents" user directory).
#include <string>

namespace vokra {

// XDG_DOCUMENTS_DIR from $XDG_CONFIG_HOME/user-dirs.dirs (with "$HOME"
// expanded), else $HOME/Documents; with a trailing '/'. "" when there is no
// home folder.
std::string DocumentsFolder();

}  // namespace vokra
