// vokra-cli folders: where the program looks for its files.
//   "program <tab> DIR"   catalogs, help pages, plugins, the maker's pattern files
//   "user <tab> DIR"      settings and dictionary data ($XDG_CONFIG_HOME/Verbatix)
#include <cstdio>

#include "command.h"
#include "platform/folders.h"

namespace {

int RunFolders(const std::vector<std::string>& args) {
  if (!args.empty()) return vokra::cli::Fail("usage: folders");
  std::printf("program\t%s\nuser\t%s\n", vokra::ProgramFolder().c_str(), vokra::UserDataFolder().c_str());
  return vokra::cli::kExitOk;
}

vokra::cli::CommandRegistration reg("folders", "folders                 the program and user data folders",
                                    RunFolders);

}  // namespace
