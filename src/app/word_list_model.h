#pragma once
// The word list: the pairs of the dictionary from the engine's current
// record on, as many as the view has room for, in four columns (headword,
// translation, type, label). The model reads the engine and converts the
// single-byte texts; it knows nothing of widgets.
#include <QAbstractTableModel>
#include <QColor>
#include <string>
#include <vector>

#include "session/list_rows.h"

namespace vokra {

class CDictEngine;

class WordListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { Headword, Translation, Type, Label, ColumnCount };
  // The colour of a row's text when it is not selected (invalid: the
  // view's window-text colour).
  static constexpr int kTypeColourRole = Qt::UserRole + 1;
  static constexpr int kRecordRole = Qt::UserRole + 2;

  explicit WordListModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // Refills from the engine's current record.
  void Fill(CDictEngine& engine, int rows, const TypeColours& colours, const ListRules& rules);
  void SetRowColours(QColor odd, QColor even);
  // Shows the given rows (a result list) in the languages, direction and
  // row colours of `like`.
  void SetRows(std::vector<WordListRow> rows, const WordListModel& like);

  const WordListRow& Row(int row) const { return rows_[row]; }
  // The set's language and direction the rows are shown in.
  int LanguageNumber() const { return languageNumber_; }
  int Direction() const { return direction_; }
  // The single-byte text of a cell, for the input box and the status bar.
  const std::string& Text(int row, int column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<WordListRow> rows_{WordListRow{}};
  int languageNumber_ = 0;
  int direction_ = 0;
  QColor odd_ = Qt::white, even_ = Qt::white;
};

}  // namespace vokra
