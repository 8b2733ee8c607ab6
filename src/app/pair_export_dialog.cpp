#include "app/pair_export_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "app/qt_text.h"
#include "app/word_list_model.h"
#include "dictionary/set/dict_engine.h"
#include "dictionary/set/list_word_pronunciation.h"
#include "platform/settings/settings_keys.h"
#include "text/text_helpers.h"

namespace vokra {
namespace {

constexpr int kCsvCommand = 480010;
constexpr int kAnkiCommand = 480011;
constexpr int kCsvFilter = 480012;
constexpr int kAnkiFilter = 480013;
constexpr int kWordsName = 480014;
constexpr int kCannotWrite = 61262;

// Folder paths are file-system bytes in the profile.
QString StoredFolder() {
  const QString folder = QFile::decodeName(QByteArray::fromStdString(GetSettingText(Setting::ExportFolder)));
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void StoreFolder(const QString& file) {
  PutSettingText(Setting::ExportFolder, QFile::encodeName(QFileInfo(file).absolutePath()).toStdString());
}

}  // namespace

QString SuggestedExportName(const QString& base, ExportFormat format) {
  QString name = base.trimmed();
  for (QChar& ch : name)
    if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch.unicode() < 0x20 || ch == QLatin1Char(':'))
      ch = QLatin1Char('_');
  if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) name = Msg(kWordsName) + name;
  return name + (format == ExportFormat::kCsv ? QStringLiteral(".csv") : QStringLiteral(".txt"));
}

bool ExportPairsWithDialog(QWidget* parent, const std::vector<ExportPair>& pairs, ExportFormat format,
                           CodePage foreignCodePage, const QString& suggestedBase) {
  if (pairs.empty()) return false;
  const bool csv = format == ExportFormat::kCsv;
  QFileDialog dialog(parent, Msg(csv ? kCsvCommand : kAnkiCommand).remove(QChar(0x2026)),
                     QDir(StoredFolder()).filePath(SuggestedExportName(suggestedBase, format)),
                     Msg(csv ? kCsvFilter : kAnkiFilter));
  dialog.setObjectName(QStringLiteral("exportFileDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(csv ? QStringLiteral("csv") : QStringLiteral("txt"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  const QString file = dialog.selectedFiles().constFirst();
  StoreFolder(file);
  if (!WritePairs(QFile::encodeName(file).toStdString(), pairs, format, foreignCodePage)) {
    QMessageBox::warning(parent, dialog.windowTitle(), Msg(kCannotWrite) + QStringLiteral("\n") + file);
    return false;
  }
  return true;
}

std::vector<ExportPair> ExportPairsOf(CDictEngine& engine, const WordListModel& rows, int first, int count) {
  const bool foreignHeadwords = rows.Direction() == 0;
  std::vector<ExportPair> pairs;
  const int end = std::min(rows.rowCount(), first + count);
  for (int row = std::max(0, first); row < end; ++row) {
    const WordListRow& shown = rows.Row(row);
    ExportPair pair;
    pair.foreign = foreignHeadwords ? shown.headword : shown.translation;
    if (TrimRight(pair.foreign).empty()) continue;
    pair.translation = foreignHeadwords ? shown.translation : shown.headword;
    pair.pronunciation = TrimLeft(ListWordPronunciation(engine.Companions(), pair.foreign, shown.label));
    pair.type = shown.type;
    pairs.push_back(std::move(pair));
  }
  return pairs;
}

bool ExportRowsWithDialog(QWidget* parent, CDictEngine& engine, const WordListModel& rows, int first, int count,
                          ExportFormat format, const std::string& suggestedBase) {
  const std::vector<ExportPair> pairs = ExportPairsOf(engine, rows, first, count);
  const CodePage foreign = CodePageOfSide(rows.LanguageNumber(), true);
  QString base = ToQString(TrimRight(TrimLeft(suggestedBase)), CodePageOfSide(rows.LanguageNumber(), rows.Direction() == 0));
  if (base.isEmpty() && pairs.size() == 1) {
    const std::string& word = pairs.front().foreign;
    base = ToQString(TrimRight(ForeignWordOf(word)), foreign);
  }
  return ExportPairsWithDialog(parent, pairs, format, foreign, base);
}

}  // namespace vokra
