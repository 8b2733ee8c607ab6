#include "staged_folder.h"

#include <unistd.h>

#include <vector>

namespace vokra::make {

StagedFolder::StagedFolder(const std::filesystem::path& destination)
    : destination_(destination),
      scratch_(destination / (".staging-" + std::to_string(getpid()))) {
  std::error_code ec;
  std::filesystem::remove_all(scratch_, ec);
  ok_ = std::filesystem::create_directory(scratch_, ec);
}

StagedFolder::~StagedFolder() {
  std::error_code ec;
  std::filesystem::remove_all(scratch_, ec);
}

bool StagedFolder::MoveIn(std::string* error) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(scratch_, ec))
    if (entry.is_regular_file()) files.push_back(entry.path());
  if (ec) return *error = "cannot read " + scratch_.string() + ": " + ec.message(), false;
  for (const auto& file : files) {
    std::filesystem::rename(file, destination_ / file.filename(), ec);
    if (ec) return *error = "cannot move " + file.string() + ": " + ec.message(), false;
  }
  return true;
}

}  // namespace vokra::make
