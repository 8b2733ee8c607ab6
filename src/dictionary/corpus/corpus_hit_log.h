#pragma once
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

namespace vokra {

// Remembers the records already shown during one phrase search, so that no
// record is added twice whichever attempt finds it again.
class CorpusHitLog {
 public:
  bool Seen(const std::filesystem::path& file, std::int64_t recordStart) const {
    return seen_.count({file.string(), recordStart}) != 0;
  }
  void Add(const std::filesystem::path& file, std::int64_t recordStart) {
    seen_.insert({file.string(), recordStart});
  }
  bool stopped = false;  // Escape was pressed

 private:
  std::set<std::pair<std::string, std::int64_t>> seen_;
};

}  // namespace vokra
