#pragma once
#include <array>
#include <string>
#include <string_view>

namespace vokra {

// Lower-case folding of single-byte text (code page 1250 by the
// Central-European case tables).
class CaseFold {
 public:
  CaseFold();  // from the active case tables
  unsigned char operator()(unsigned char c) const { return table_[c]; }
  std::string Fold(std::string_view text) const;

 private:
  std::array<unsigned char, 256> table_{};
};

}  // namespace vokra
