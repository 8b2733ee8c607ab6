#pragma once
// A scratch folder beside an output folder: files are written there and
// moved into the output folder only once all of them are complete, so a run
// that fails or is stopped half-way leaves the files already there as they
// were (a reader never meets half a dictionary set).
#include <filesystem>
#include <string>

namespace vokra::make {

class StagedFolder {
 public:
  // Creates DESTINATION/.staging-PID; ok() tells whether it could.
  explicit StagedFolder(const std::filesystem::path& destination);
  // Removes the scratch folder with whatever is still in it.
  ~StagedFolder();
  StagedFolder(const StagedFolder&) = delete;
  StagedFolder& operator=(const StagedFolder&) = delete;

  bool ok() const { return ok_; }
  const std::filesystem::path& path() const { return scratch_; }

  // Renames every file of the scratch folder into the destination, replacing
  // files of the same name; false with a message when one cannot be moved.
  bool MoveIn(std::string* error);

 private:
  std::filesystem::path destination_;
  std::filesystem::path scratch_;
  bool ok_ = false;
};

}  // namespace vokra::make
