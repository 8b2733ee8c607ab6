#pragma once
// A library loaded at run time by its file name: from the program folder
// first, then through the system's search order. A library that failed to
// load is remembered as such, so loading is not tried again; entries are
// looked up by name and are null when the library or the entry is missing.
#include <string>

namespace vokra {

class PluginLibrary {
 public:
  explicit PluginLibrary(std::string fileName) : fileName_(std::move(fileName)) {}
  ~PluginLibrary() { Free(); }
  PluginLibrary(const PluginLibrary&) = delete;
  PluginLibrary& operator=(const PluginLibrary&) = delete;

  // Loads the library unless it is loaded or failed before; whether it is
  // loaded afterwards.
  bool Load();
  // Unloads a loaded library; a library that failed stays failed.
  void Free();
  bool IsLoaded() const { return handle_ != nullptr; }
  bool HasFailed() const { return failed_; }
  // The address of an exported entry, or null.
  void* Entry(const char* name) const;

  template <typename Fn>
  Fn EntryAs(const char* name) const {
    return reinterpret_cast<Fn>(Entry(name));
  }

 private:
  std::string fileName_;
  void* handle_ = nullptr;
  bool failed_ = false;
};

}  // namespace vokra
