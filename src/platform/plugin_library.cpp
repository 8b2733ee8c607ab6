#include "platform/plugin_library.h"

#include <dlfcn.h>

#include "platform/folders.h"

namespace vokra {

bool PluginLibrary::Load() {
  if (handle_) return true;
  if (failed_) return false;
  handle_ = dlopen((ProgramFolder() / fileName_).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) handle_ = dlopen(fileName_.c_str(), RTLD_NOW | RTLD_LOCAL);
  failed_ = handle_ == nullptr;
  return !failed_;
}

void PluginLibrary::Free() {
  if (!handle_) return;
  dlclose(handle_);
  handle_ = nullptr;
}

void* PluginLibrary::Entry(const char* name) const {
  return handle_ ? dlsym(handle_, name) : nullptr;
}

}  // namespace vokra
