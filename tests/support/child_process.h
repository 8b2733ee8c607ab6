#pragma once
// Test bodies run in child processes: as an ordinary user, or on a small
// disk that fills up.
#include <cstddef>
#include <functional>
#include <string>

namespace vokra::test {

// Runs body in a child process; its result is the child's exit status, -1
// when it crashed.
int InChild(const std::function<int()>& body);
// Runs body in a child process as the user "nobody" when the tests run as
// root, so that file permissions apply.
int AsOrdinaryUser(const std::function<int()>& body);
// Runs body in a child process that sees a file system of `bytes` bytes
// (tmpfs, in a mount namespace of its own) at `folder`: a disk that fills
// up. kNoSmallDisk when the system allows no such mount.
constexpr int kNoSmallDisk = 77;
int OnSmallDisk(const std::string& folder, std::size_t bytes, const std::function<int()>& body);

}  // namespace vokra::test
