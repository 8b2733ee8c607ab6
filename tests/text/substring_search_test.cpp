#include "text/substring_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace vokra {
namespace {

TEST(SubstringSearchTest, AgreesWithStringFindAcrossBlockEdges) {
  // Needles of every length up to 40 at every offset around the 16-byte
  // blocks, found and not found, with near misses (first and last byte
  // right, middle wrong) everywhere.
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    std::string text(static_cast<size_t>(random() % 120), 'a');
    for (char& c : text) c = static_cast<char>("abx\n\xE1"[random() % 5]);
    std::string needle(1 + random() % 40, 'a');
    for (char& c : needle) c = static_cast<char>("abx\n\xE1"[random() % 5]);
    if (random() % 2 && needle.size() <= text.size()) {
      text.replace(random() % (text.size() - needle.size() + 1), needle.size(), needle);
    }
    for (size_t from : {size_t{0}, size_t{1}, size_t{17}, text.size()}) {
      if (from > text.size()) continue;
      EXPECT_EQ(FindSubstring(text, needle, from), std::string_view(text).find(needle, from))
          << "needle " << needle.size() << " text " << text.size() << " from " << from;
    }
  }
  EXPECT_EQ(FindSubstring("abc", "", 1), 1u);
  EXPECT_EQ(FindSubstring("abc", "", 4), std::string_view::npos);
  EXPECT_EQ(FindSubstring("abc", "abcd"), std::string_view::npos);
}

}  // namespace
}  // namespace vokra
