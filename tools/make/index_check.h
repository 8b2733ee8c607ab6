#pragma once
// Checks a written index against its table, as `vokra-cli index check` does:
// every tag's order, keys and record links.
#include <string>
#include <vector>

namespace vokra::make {

struct IndexCheck {
  bool ok = false;
  std::vector<long> keysPerTag;
  std::string fault;  // why it failed

  // "ok 1234 keys" (one figure per tag) or the fault.
  std::string Summary() const;
};

IndexCheck CheckIndex(const std::string& tablePath, const std::string& indexPath);

}  // namespace vokra::make
