#include "app/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringDecoder>
#include <algorithm>

#include "app/x11_display.h"

namespace vokra {

namespace {

// How long the types on offer are taken as known without a change.
constexpr qint64 kTypesValidMs = 1000;

constexpr char kPlainText[] = "text/plain";

bool IsPlainText(const std::string& type) { return type.rfind(kPlainText, 0) == 0; }

// The MIME types of X targets as the toolkit names them: the string
// targets are plain text; the protocol's own targets are no data.
std::vector<std::string> MimeTypesOf(const std::vector<std::string>& targets) {
  std::vector<std::string> types;
  for (const std::string& target : targets) {
    if (target == "TARGETS" || target == "MULTIPLE" || target == "TIMESTAMP" || target == "SAVE_TARGETS") continue;
    const bool string = target == "UTF8_STRING" || target == "STRING" || target == "TEXT";
    const std::string type = string ? kPlainText : target;
    if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
  }
  return types;
}

// HTML as Unicode: UTF-16 when it starts with a byte-order mark or looks
// like it (browsers send it so), else as its meta tag says or UTF-8.
QString HtmlText(const QByteArray& bytes) {
  if (bytes.size() > 1) {
    const auto b0 = static_cast<uchar>(bytes[0]), b1 = static_cast<uchar>(bytes[1]);
    const bool mark = (b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF);
    if (mark || (b0 == 0) != (b1 == 0)) {
      QStringDecoder decoder(mark ? QStringConverter::Utf16 : b0 == 0 ? QStringConverter::Utf16BE
                                                                      : QStringConverter::Utf16LE);
      QString text = decoder(bytes);
      while (text.endsWith(QChar(0))) text.chop(1);
      return text;
    }
  }
  QMimeData decoder;
  decoder.setData(QStringLiteral("text/html"), bytes);
  return decoder.html();
}

}  // namespace

QtClipboard::QtClipboard() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  connect(clipboard, &QClipboard::dataChanged, this, &QtClipboard::OnDataChanged);
  if (const std::string display = ApplicationX11DisplayName(); !display.empty()) {
    reader_ = X11SelectionReader::Open(display.c_str());
    connect(clipboard, &QClipboard::selectionChanged, this, [this] { reader_->Changed(SelectionKind::Primary); });
  }
}

QtClipboard::~QtClipboard() = default;

void QtClipboard::OnDataChanged() {
  typesAge_.invalidate();
  if (reader_) reader_->Changed(SelectionKind::Clipboard);
  if (writing_ || QGuiApplication::clipboard()->ownsClipboard()) return;
  ++foreignChanges_;
  emit ChangedElsewhere();
}

bool QtClipboard::ReadsForeign() const { return reader_ && !QGuiApplication::clipboard()->ownsClipboard(); }

void QtClipboard::LearnTypes() {
  if (typesAge_.isValid() && typesAge_.elapsed() < kTypesValidMs) return;
  types_.clear();
  targets_.clear();
  if (ReadsForeign()) {
    targets_ = reader_->Targets(SelectionKind::Clipboard).value_or(std::vector<std::string>{});
    types_ = MimeTypesOf(targets_);
  } else if (const QMimeData* data = QGuiApplication::clipboard()->mimeData()) {
    for (const QString& format : data->formats()) types_.push_back(format.toStdString());
  }
  typesAge_.start();
}

bool QtClipboard::Offers(const std::string& type) {
  LearnTypes();
  for (const std::string& offered : types_)
    if (offered == type || (type == kPlainText && IsPlainText(offered))) return true;
  return false;
}

std::vector<std::string> QtClipboard::Types() {
  LearnTypes();
  return types_;
}

std::optional<std::string> QtClipboard::Read(const std::string& type) {
  if (!Offers(type)) return std::nullopt;
  if (IsPlainText(type)) return Text();
  const QString format = QString::fromStdString(type);
  QByteArray bytes;
  if (ReadsForeign()) {
    std::optional<std::string> data = reader_->Data(SelectionKind::Clipboard, type);
    if (!data) return std::nullopt;
    bytes = QByteArray::fromStdString(*data);
  } else if (const QMimeData* data = QGuiApplication::clipboard()->mimeData()) {
    bytes = data->data(format);
  } else {
    return std::nullopt;
  }
  if (type == "text/html") return HtmlText(bytes).toStdString();
  return bytes.toStdString();
}

std::string QtClipboard::ForeignText(SelectionKind which, const std::vector<std::string>& targets) {
  // UTF-8 first; STRING is Latin-1.
  for (const char* target : {"UTF8_STRING", "text/plain;charset=utf-8", "STRING", "text/plain"}) {
    if (std::find(targets.begin(), targets.end(), target) == targets.end()) continue;
    std::optional<std::string> data = reader_->Data(which, target);
    if (!data) return {};
    while (!data->empty() && data->back() == '\0') data->pop_back();
    const QByteArray bytes = QByteArray::fromStdString(*data);
    return (std::string_view(target) == "STRING" ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes))
        .toStdString();
  }
  return {};
}

std::string QtClipboard::Text() {
  if (!Offers(kPlainText)) return {};
  if (ReadsForeign()) return ForeignText(SelectionKind::Clipboard, targets_);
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
      if (entry.type == kPlainText) data->setText(QString::fromStdString(entry.data));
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
  if (reader_) {
    const auto targets = reader_->Targets(SelectionKind::Primary);
    if (!targets) return std::nullopt;
    return ForeignText(SelectionKind::Primary, *targets);
  }
  return clipboard->text(QClipboard::Selection).toStdString();
}

}  // namespace vokra
