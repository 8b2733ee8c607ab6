#include "platform/messages.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/folders.h"
#include "support/fixtures.h"

namespace vokra {
namespace {

TEST(MessageCatalog, EveryCatalogCarriesTheFixedStringsUnchanged) {
  const std::pair<int, const char*> fixed[] = {
      {17, ".CDX"},        {10, "Dictionary"}, {11, "Tag"},        {13, "Language"},
      {28, "Flags"},       {19, "FillInput"},  {20, "AllowSeveral"}, {21, "Restart"},
      {46, "DisplayFonts"}, {49, "VOKRADIR"},  {61263, "GRAM.DBF"}, {2000, "CZ"},
      {2002, "EN"},        {2003, "DE"},       {2004, "RU"},       {2014, "HR"},
      {2101, "CZ.DBF"},    {2103, "ENCZ.DBF"}, {2115, "HRCZ.DBF"}, {29, "CZ"},
      {31, "ListColors"},  {32, "Options"},    {132, "TypeColors"}, {32798, "Layouts"}};
  for (const char* code : {"CZ", "EN"}) {
    MessageCatalog catalog;
    ASSERT_TRUE(catalog.Load(test::SourcePath("data/lang") / (std::string(code) + ".txt")));
    for (const auto& [number, text] : fixed) EXPECT_EQ(catalog.Get(number), text) << code << " " << number;
    EXPECT_FALSE(catalog.Get(15).empty()) << code;
  }
}

TEST(MessageCatalog, LanguageCodesAndNumbersMatch) {
  EXPECT_EQ(LanguageCode(0), "CZ");
  EXPECT_EQ(LanguageCode(4), "RU");
  const std::pair<std::string, std::optional<int>> cases[] = {
      {"CZ", 0}, {"EN", 2}, {"DE", 3}, {"RU", 4}, {"HR", 14}, {"XX", std::nullopt}, {"", std::nullopt}, {"en", std::nullopt},
  };
  for (const auto& [code, number] : cases) {
    EXPECT_EQ(FindLanguageCode(code), number) << code;
    EXPECT_EQ(LanguageNumberOfCode(code), number.value_or(0)) << code;
  }
}

TEST(MessageCatalog, MissingStringsAreEmptyAndEscapesDecode) {
  test::ScratchDir dir;
  std::ofstream(dir / "XX.txt") << "# comment\n15\tLine\\tTab\\nNext\r\nbad line\n\n16\tconverted\n";
  MessageCatalog catalog;
  ASSERT_TRUE(catalog.Load(dir / "XX.txt", [](const std::string& s) { return "<" + s + ">"; }));
  EXPECT_EQ(catalog.Get(15), "<Line\tTab\nNext>");
  EXPECT_EQ(catalog.Get(16), "<converted>");
  EXPECT_EQ(catalog.Get(12345), "");
  EXPECT_FALSE(catalog.Load(dir / "missing.txt"));
}

TEST(MessageCatalog, InterfaceLanguageFallsBackToCzechAndKeepsFixedStrings) {
  SetProgramFolder(test::SourcePath("data"));
  EXPECT_TRUE(LoadInterfaceLanguage("EN"));
  const std::string english = MessageString(15);
  EXPECT_TRUE(LoadInterfaceLanguage("QQ"));  // no such catalog: Czech
  EXPECT_NE(MessageString(15), english);
  EXPECT_EQ(MessageString(17), ".CDX");
  SetProgramFolder({});
}

}  // namespace
}  // namespace vokra
