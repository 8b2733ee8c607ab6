#include "support/fixtures.h"

#include <atomic>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace vokra::test {

std::optional<std::filesystem::path> SharedFixture(const std::string& relative) {
  std::filesystem::path path =
      std::filesystem::path(VOKRA_SOURCE_DIR).parent_path() / "shared" / "fixtures" / relative;
  if (std::filesystem::exists(path)) return path;
  return std::nullopt;
}

std::filesystem::path SourcePath(const std::string& relative) {
  return std::filesystem::path(VOKRA_SOURCE_DIR) / relative;
}

ScratchDir::ScratchDir() {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("vokra-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace vokra::test
