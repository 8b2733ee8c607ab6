#pragma once
// Where tests find their data: the shared fixtures written by other xBase
// software (beside the checkout, never copied in) and fresh scratch folders.
#include <filesystem>
#include <optional>
#include <string>

namespace vokra::test {

// How long a test waits for a state of the program (a window shown, a poll
// run, a child process ended) before it counts as a hang: long, because a
// busy shared machine is many times slower than a quiet one. Speed itself is
// measured by the benchmarks.
inline constexpr int kPatienceMs = 30000;

// ../shared/fixtures/<relative> beside the checkout, or nothing when absent.
std::optional<std::filesystem::path> SharedFixture(const std::string& relative);

// The source tree's own folder, e.g. SourcePath("data/lang").
std::filesystem::path SourcePath(const std::string& relative);

// A new empty folder that is removed when the object goes away.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The settings folder of this process moved to <folder>/config and the
// search list (VOKRADIR) unset while the object lives; both put back as
// they were, set or unset, when it goes away.
class UserConfigIn {
 public:
  explicit UserConfigIn(const std::filesystem::path& folder);
  ~UserConfigIn();
  UserConfigIn(const UserConfigIn&) = delete;
  UserConfigIn& operator=(const UserConfigIn&) = delete;

 private:
  std::optional<std::string> savedConfig_, savedSearch_;
};

}  // namespace vokra::test

// Skips the current test when a shared fixture is missing; binds its path.
#define VOKRA_REQUIRE_FIXTURE(var, relative)                              \
  auto var##_opt = ::vokra::test::SharedFixture(relative);                \
  if (!var##_opt) GTEST_SKIP() << "shared fixture missing: " << relative; \
  const std::filesystem::path var = *var##_opt
