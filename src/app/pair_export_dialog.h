#pragma once
// Exporting word pairs to a file for other learning tools ("Export to CSV",
// "Export to Anki"): a save dialog that suggests a file name and starts in
// the folder used last (stored in the profile), then the file written
// through WritePairs; a message tells when it cannot be written.
#include <QString>
#include <vector>

#include "text/codepage.h"
#include "trainer/pair_export.h"

class QWidget;

namespace vokra {

class CDictEngine;
class WordListModel;

// The file name suggested for an export: `base` (a word or a list name;
// characters a file name cannot hold become "_", empty gives the catalog's
// word for "words") with the format's extension.
QString SuggestedExportName(const QString& base, ExportFormat format);

// Asks for the file and writes `pairs` to it. False when the user cancelled,
// there was nothing to export or the file could not be written (told in a
// message box). The foreign word and the pronunciation are in
// foreignCodePage, the rest in code page 1250 (as the word list holds them).
bool ExportPairsWithDialog(QWidget* parent, const std::vector<ExportPair>& pairs, ExportFormat format,
                           CodePage foreignCodePage, const QString& suggestedBase = {});

// Rows [first, first + count) of the word list or a result list as they are
// exported: the foreign word and the translation by the direction the rows
// are shown in, the type as shown, the pronunciation line of the foreign
// word. Rows without a foreign word (the generated list's separator) are
// left out.
std::vector<ExportPair> ExportPairsOf(CDictEngine& engine, const WordListModel& rows, int first, int count);

// Those rows through ExportPairsWithDialog; the suggested name is
// `suggestedBase` (single-byte, in the code page of the headword side) or,
// when that is empty and one pair is exported, its foreign word.
bool ExportRowsWithDialog(QWidget* parent, CDictEngine& engine, const WordListModel& rows, int first, int count,
                          ExportFormat format, const std::string& suggestedBase = {});

}  // namespace vokra
