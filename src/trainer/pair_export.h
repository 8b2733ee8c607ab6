#pragma once
// Word pairs exported for other learning tools: a CSV file (RFC 4180, comma
// separated, CRLF line ends, one header row) and a tab-separated file that
// Anki imports as notes, one note per pair with the fields foreign word,
// translation, pronunciation and type (Anki's "#separator", "#html" and
// "#columns" header lines first). Both are UTF-8; the pronunciation is
// written as IPA. A field holding the separator, a double quote or a line
// break is quoted, its quotes doubled, so nothing is lost or split.
#include <string>
#include <vector>

#include "text/codepage.h"

namespace vokra {

// One pair as the word list or a result list shows it, single-byte text.
struct ExportPair {
  std::string foreign;
  std::string translation;
  std::string pronunciation;  // pronunciation bytes (the pronunciation font's)
  std::string type;
};

enum class ExportFormat { kCsv, kAnki };

// The whole file's text. The foreign word and the pronunciation are in the
// foreign side's code page (1251 for Russian), the rest in code page 1250.
std::string FormatPairs(const std::vector<ExportPair>& pairs, ExportFormat format,
                        CodePage foreignCodePage);

// Writes the file through a temporary file beside it, renamed over the old
// one at the end: false, with any old file kept as it was, when it could not
// be written.
bool WritePairs(const std::string& path, const std::vector<ExportPair>& pairs, ExportFormat format,
                CodePage foreignCodePage);

}  // namespace vokra
