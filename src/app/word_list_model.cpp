#include "app/word_list_model.h"

#include "app/list_display.h"
#include "app/qt_text.h"
#include "dictionary/set/dict_engine.h"
#include "text/text_helpers.h"

namespace vokra {
namespace {
constexpr int kColouredRows = 200;

QColor ToQColor(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
}  // namespace

std::vector<WordListRow> ReadWordListRows(CDictEngine& engine, int rows, const TypeColours& colours,
                                          const ListRules& rules) {
  std::vector<WordListRow> list;
  if (!engine.IsOpen() || rows < 1) {
    list.emplace_back();
    return list;
  }
  engine.Skip(0);
  const long top = engine.CurrentRecord();
  WordPair pair;
  for (int row = 0; row < rows; ++row) {
    if (!engine.ReadPair(&pair)) break;
    WordListRow shown;
    shown.headword = TrimRight(pair.headword);
    shown.translation = TrimRight(pair.translation);
    shown.storedType = TrimRight(pair.type);
    shown.type = TrimRight(DisplayType(pair.type, rules.toolsSwitch));
    shown.label = TrimRight(DisplayLabel(pair.label, engine.LanguageNumber(), rules.clenSwitch));
    shown.record = engine.CurrentRecord();
    if (row < kColouredRows && !shown.type.empty()) {
      shown.coloured = true;
      shown.typeColour = colours.Of(shown.type);
    }
    list.push_back(std::move(shown));
    if (engine.Skip(1) == 0) break;
  }
  engine.GoRecord(top);
  if (list.empty()) list.emplace_back();
  return list;
}

void WordListModel::Fill(CDictEngine& engine, int rows, const TypeColours& colours,
                         const ListRules& rules) {
  beginResetModel();
  rows_ = ReadWordListRows(engine, rows, colours, rules);
  languageNumber_ = engine.LanguageNumber();
  direction_ = engine.Direction();
  endResetModel();
}

void WordListModel::SetRowColours(QColor odd, QColor even) {
  odd_ = odd;
  even_ = even;
  if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void WordListModel::SetRows(std::vector<WordListRow> rows, const WordListModel& like) {
  beginResetModel();
  rows_ = std::move(rows);
  languageNumber_ = like.languageNumber_;
  direction_ = like.direction_;
  odd_ = like.odd_;
  even_ = like.even_;
  endResetModel();
}

const std::string& WordListModel::Text(int row, int column) const {
  const WordListRow& r = rows_[row];
  switch (column) {
    case Headword: return r.headword;
    case Translation: return r.translation;
    case Type: return r.type;
    default: return r.label;
  }
}

int WordListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int WordListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant WordListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const WordListRow& row = rows_[index.row()];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
      const bool foreignSide = (index.column() == Headword) == (direction_ == 0);
      const CodePage cp = index.column() <= Translation ? CodePageOfSide(languageNumber_, foreignSide)
                                                        : CodePage::Cp1250;
      return ToQString(Text(index.row(), index.column()), cp);
    }
    case Qt::BackgroundRole: return (index.row() % 2) ? odd_ : even_;
    case kTypeColourRole: return row.coloured ? QVariant(ToQColor(row.typeColour)) : QVariant();
    case kRecordRole: return QVariant::fromValue<qlonglong>(row.record);
    default: return {};
  }
}

QVariant WordListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return Msg(405117 + (section == Headword ? 0 : section == Translation ? 1 : section == Type ? 14 : 15));
}

}  // namespace vokra
