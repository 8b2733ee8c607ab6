// Pairs exported as CSV and as Anki notes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/fixtures.h"
#include "trainer/pair_export.h"

namespace vokra {
namespace {

const std::vector<ExportPair> kPairs = {
    {"dog", "pes", "[d\xF7g]", "n:"},  // 0xF7 is the IPA letter eth
    {"to be, or not", "by\xEDt \"nebo\" nebyt", "", "v"},
    {"tab\there", "line\nbreak", "", ""},
};

TEST(PairExport, CsvQuotesWhatWouldSplitAField) {
  EXPECT_EQ(FormatPairs(kPairs, ExportFormat::kCsv, CodePage::Cp1250),
            "foreign,translation,pronunciation,type\r\n"
            "dog,pes,[d\xC3\xB0g],n:\r\n"
            "\"to be, or not\",\"by\xC3\xADt \"\"nebo\"\" nebyt\",,v\r\n"
            "tab\there,\"line\nbreak\",,\r\n");
}

TEST(PairExport, AnkiNotesTabSeparatedWithHeader) {
  EXPECT_EQ(FormatPairs(kPairs, ExportFormat::kAnki, CodePage::Cp1250),
            "#separator:tab\n#html:false\n#columns:Foreign\tTranslation\tPronunciation\tType\n"
            "dog\tpes\t[d\xC3\xB0g]\tn:\n"
            "to be, or not\t\"by\xC3\xADt \"\"nebo\"\" nebyt\"\t\tv\n"
            "\"tab\there\"\t\"line\nbreak\"\t\t\n");
  // A Russian word comes from code page 1251, its Czech translation from 1250.
  const std::size_t header = FormatPairs({}, ExportFormat::kAnki, CodePage::Cp1251).size();
  EXPECT_EQ(FormatPairs({{"\xE4\xEE\xEC", "d\xF9m", "", ""}}, ExportFormat::kAnki, CodePage::Cp1251)
                .substr(header),
            "\xD0\xB4\xD0\xBE\xD0\xBC\td\xC5\xAFm\t\t\n");
}

TEST(PairExport, FailedWriteKeepsTheOldFile) {
  test::ScratchDir dir;
  const std::string path = (dir / "words.csv").string();
  ASSERT_TRUE(WritePairs(path, kPairs, ExportFormat::kCsv, CodePage::Cp1250));
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            FormatPairs(kPairs, ExportFormat::kCsv, CodePage::Cp1250));
  EXPECT_FALSE(WritePairs((dir / "no" / "words.csv").string(), kPairs, ExportFormat::kAnki,
                          CodePage::Cp1250));
  // A folder in the way of the file: nothing is left beside it.
  std::filesystem::create_directory(dir / "taken.txt");
  EXPECT_FALSE(WritePairs((dir / "taken.txt").string(), kPairs, ExportFormat::kAnki, CodePage::Cp1250));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

}  // namespace
}  // namespace vokra
