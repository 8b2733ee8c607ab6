#include "app/word_list_model.h"

#include "app/qt_text.h"
#include "dictionary/set/dict_engine.h"
#include "text/text_helpers.h"

namespace vokra {
namespace {
QColor ToQColor(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
}  // namespace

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
