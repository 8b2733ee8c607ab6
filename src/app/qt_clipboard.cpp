#include "app/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace vokra {

QtClipboard::QtClipboard() {
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &QtClipboard::OnDataChanged);
}

void QtClipboard::OnDataChanged() {
  if (writing_ || QGuiApplication::clipboard()->ownsClipboard()) return;
  ++foreignChanges_;
  emit ChangedElsewhere();
}

std::vector<std::string> QtClipboard::Types() {
  std::vector<std::string> types;
  if (const QMimeData* data = QGuiApplication::clipboard()->mimeData())
    for (const QString& format : data->formats()) types.push_back(format.toStdString());
  return types;
}

std::optional<std::string> QtClipboard::Read(const std::string& type) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  const QString format = QString::fromStdString(type);
  if (!data || !data->hasFormat(format)) return std::nullopt;
  // Qt finds the character set of HTML and plain text (a meta tag, a
  // byte-order mark, a charset parameter) and gives them as Unicode.
  if (type == "text/html") return data->html().toStdString();
  if (format.startsWith(QLatin1String("text/plain"))) return data->text().toStdString();
  return data->data(format).toStdString();
}

std::string QtClipboard::Text() { return QGuiApplication::clipboard()->text().toStdString(); }

bool QtClipboard::Write(const std::vector<ClipboardEntry>& entries) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  writing_ = true;
  if (entries.empty()) {
    clipboard->clear();
  } else {
    auto* data = new QMimeData;
    for (const ClipboardEntry& entry : entries) {
      if (entry.type == "text/plain") data->setText(QString::fromStdString(entry.data));
      else data->setData(QString::fromStdString(entry.type), QByteArray::fromStdString(entry.data));
    }
    clipboard->setMimeData(data);
  }
  writing_ = false;
  return true;
}

std::optional<std::string> QtClipboard::SelectionText() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // A selection in the program's own window is not another program's word.
  if (!clipboard->supportsSelection() || clipboard->ownsSelection()) return std::nullopt;
  return clipboard->text(QClipboard::Selection).toStdString();
}

}  // namespace vokra
