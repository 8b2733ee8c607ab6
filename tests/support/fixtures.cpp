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

namespace {

std::optional<std::string> Variable(const char* name) {
  if (const char* value = std::getenv(name)) return value;
  return std::nullopt;
}

void PutBack(const char* name, const std::optional<std::string>& value) {
  if (value)
    setenv(name, value->c_str(), 1);
  else
    unsetenv(name);
}

}  // namespace

UserConfigIn::UserConfigIn(const std::filesystem::path& folder)
    : savedConfig_(Variable("XDG_CONFIG_HOME")), savedSearch_(Variable("VOKRADIR")) {
  setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
  unsetenv("VOKRADIR");
}

UserConfigIn::~UserConfigIn() {
  PutBack("XDG_CONFIG_HOME", savedConfig_);
  PutBack("VOKRADIR", savedSearch_);
}

}  // namespace vokra::test
