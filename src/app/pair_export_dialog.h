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

}  // namespace vokra
