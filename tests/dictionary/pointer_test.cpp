#include "dictionary/forms/text_pointer.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace vokra {
namespace {

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

TEST(PointerTest, DecodesTheDocumentedExamples) {
  struct Case {
    std::string column;
    std::string digits;
    std::int64_t offset;
    int length;
  } cases[] = {
      {Bytes({32, 33, 34, 35, 54}), "00001020322", 1020, 322},
      {Bytes({31, 32, 32, 32, 32}), "25500000000", 25500000, 0},
      {Bytes({32, 32, 32, 32, 32}), "00000000000", 0, 0},
      // Values above 99 widen their field: the split still takes the last
      // three digits as the length, and the offset outgrows 32 bits.
      {Bytes({31, 31, 31, 31, 31}), "255255255255255", 255255255255LL, 255},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PointerDigits(c.column), c.digits);
    TextPointer p;
    ASSERT_TRUE(DecodePointer(c.column, &p));
    EXPECT_EQ(p.offset, c.offset) << c.digits;
    EXPECT_EQ(p.length, c.length) << c.digits;
  }
}

TEST(PointerTest, OnlyFiveCharactersMakeAPointer) {
  TextPointer p;
  for (std::string column : {"", "abcd", "abcdef", "    "}) {
    EXPECT_FALSE(DecodePointer(column, &p)) << column;
    EXPECT_EQ(PointerDigits(column), "");
  }
}

TEST(PointerTest, EncodeDecodeRoundTripAndLimits) {
  const TextPointer good[] = {{1, 1}, {1020, 322}, {99999, 998}, {123456, 7},
                              {kMaxEncodableOffset, kMaxPointerLength}};
  for (const auto& p : good) {
    std::string column;
    ASSERT_TRUE(EncodePointer(p, &column)) << p.offset;
    ASSERT_EQ(column.size(), kPointerWidth);
    for (char c : column) EXPECT_GE(static_cast<unsigned char>(c), 32);
    TextPointer back;
    ASSERT_TRUE(DecodePointer(column, &back));
    EXPECT_EQ(back.offset, p.offset);
    EXPECT_EQ(back.length, p.length);
  }
  const TextPointer bad[] = {{0, 5}, {-3, 5}, {10, 0}, {10, 999}, {kMaxEncodableOffset + 1, 5}};
  for (const auto& p : bad) {
    std::string column = "kept";
    EXPECT_FALSE(EncodePointer(p, &column)) << p.offset << " " << p.length;
    EXPECT_EQ(column, "kept");
  }
}

TEST(PointerTest, ValidityAgainstFileSize) {
  struct Case {
    TextPointer p;
    std::int64_t size;
    bool fits;
  } cases[] = {
      {{1, 5}, 7, true},     // bytes 1..5 of 7: the last byte stays unaddressed
      {{1, 6}, 7, false},    // would reach the last byte
      {{0, 3}, 100, false},  // byte 0 is never addressable
      {{98, 1}, 100, true},  {{99, 1}, 100, false}, {{5, 0}, 100, false},
      {{5, 999}, 5000, false}, {{5, 998}, 5000, true}, {{1, 1}, 2, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PointerFitsFile(c.p, c.size), c.fits) << c.p.offset << "+" << c.p.length << " of " << c.size;
}

TEST(PointerTest, ReadsTargetsAndRefusesWhatLiesOutside) {
  test::ScratchDir dir;
  const auto path = dir / "PRONEN.DAT";
  {
    std::ofstream out(path, std::ios::binary);
    out << "#hello" << std::string(1, '\0') << "xworld#";  // 14 bytes
  }
  auto column = [](std::int64_t offset, int length) {
    std::string c;
    EXPECT_TRUE(EncodePointer({offset, length}, &c));
    return c;
  };
  EXPECT_EQ(ReadPointerTarget(path, column(1, 5)), "hello");
  EXPECT_EQ(ReadPointerTarget(path, column(8, 5)), "world");
  EXPECT_EQ(ReadPointerTarget(path, column(1, 8)), "hello");  // stops at the zero byte
  EXPECT_EQ(ReadPointerTarget(path, column(8, 6)), "");       // reaches the last byte
  EXPECT_EQ(ReadPointerTarget(path, column(20, 2)), "");      // past the end
  EXPECT_EQ(ReadPointerTarget(path, TextPointer{0, 3}), "");
  EXPECT_EQ(ReadPointerTarget(path, "abc"), "");
  EXPECT_EQ(ReadPointerTarget(dir / "MISSING.DAT", column(1, 2)), "");
  EXPECT_EQ(ReadPointerTarget(dir.path(), column(1, 2)), "");  // a folder is no data file
}

}  // namespace
}  // namespace vokra
