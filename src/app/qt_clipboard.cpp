#include "app/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace vokra {

QtClipboard::QtClipboard() {
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &QtClipboard::OnDataChanged);
}

namespace {

// How long the types on offer are taken as known without a change.
constexpr qint64 kTypesValidMs = 1000;

}  // namespace

void QtClipboard::OnDataChanged() {
  typesAge_.invalidate();
  if (writing_ || QGuiApplication::clipboard()->ownsClipboard()) return;
  ++foreignChanges_;
  emit ChangedElsewhere();
}

const std::vector<std::string>& QtClipboard::OfferedTypes() {
  if (typesAge_.isValid() && typesAge_.elapsed() < kTypesValidMs) return types_;
  types_.clear();
  if (const QMimeData* data = QGuiApplication::clipboard()->mimeData())
    for (const QString& format : data->formats()) types_.push_back(format.toStdString());
  typesAge_.start();
  return types_;
}

bool QtClipboard::Offers(const std::string& type) {
  for (const std::string& offered : OfferedTypes())
    if (offered == type || (type == "text/plain" && offered.rfind("text/plain", 0) == 0)) return true;
  return false;
}

std::vector<std::string> QtClipboard::Types() { return OfferedTypes(); }

std::optional<std::string> QtClipboard::Read(const std::string& type) {
  if (!Offers(type)) return std::nullopt;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  const QString format = QString::fromStdString(type);
  if (!data) return std::nullopt;
  // Qt finds the character set of HTML and plain text (a meta tag, a
  // byte-order mark, a charset parameter) and gives them as Unicode.
  if (type == "text/html") return data->html().toStdString();
  if (format.startsWith(QLatin1String("text/plain"))) return data->text().toStdString();
  return data->data(format).toStdString();
}

std::string QtClipboard::Text() {
  if (!Offers("text/plain")) return {};
  return QGuiApplication::clipboard()->text().toStdString();
}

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
  typesAge_.invalidate();
  return true;
}

std::optional<std::string> QtClipboard::SelectionText() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // A selection in the program's own window is not another program's word.
  if (!clipboard->supportsSelection() || clipboard->ownsSelection()) return std::nullopt;
  return clipboard->text(QClipboard::Selection).toStdString();
}

}  // namespace vokra
