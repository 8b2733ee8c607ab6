#include "editing/ui/entry_editor.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include "editing/editor_geometry.h"
#include "editing/ui/spell_dialog.h"
#include "editing/ui/ui_text.h"
#include "keyboard/keyboard_operations.h"
#include "platform/messages.h"
#include "platform/settings/settings_keys.h"

namespace vokra {
namespace {

constexpr int kHelp = 57670, kOk = 1, kCancel = 2;
constexpr int kLabelCaption = 7107, kTypeCaption = 7108, kTextCaption = 7109;
constexpr int kHeadwordMissing = 460011;
constexpr int kCharactersMissing = 460010;
constexpr int kOneCharacterWidth = 26;
constexpr int kTypeFontPixels = 15;

}  // namespace

EntryEditor::EntryEditor(const EntryEditorSetup& setup, QWidget* parent) : QDialog(parent), setup_(setup) {
  setObjectName(QStringLiteral("EntryEditor"));
  if (!setup_.setKeyboardSide) setup_.setKeyboardSide = [](int side) { SetKeyboardSide(side); };
  if (!setup_.showMessage)
    setup_.showMessage = [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); };
  setWindowTitle(CatalogText(kBase));
  setSizeGripEnabled(true);
  for (int i = 0; i < 6; ++i) {
    auto* field = new QLineEdit(this);
    field->setObjectName(QStringLiteral("field%1").arg(kControls[i]));
    field->setAccessibleName(CatalogText(kBase + kControls[i]));
    field->setTextMargins(0, 0, 0, 0);
    field->installEventFilter(this);
    fields_[i] = field;
  }
  Field(EditorFields::Headword)->setMaxLength(EditorFields::kTextLimit);
  Field(EditorFields::Translation)->setMaxLength(EditorFields::kTextLimit);
  Field(EditorFields::Headword)->setFont(setup_.headwordFont);
  Field(EditorFields::Translation)->setFont(setup_.translationFont);
  QFont typeFont = Field(EditorFields::Type)->font();
  typeFont.setPixelSize(kTypeFontPixels);
  Field(EditorFields::Type)->setFont(typeFont);
  for (int f = EditorFields::Type; f <= EditorFields::Label3; ++f) {
    Field(f)->setMaxLength(1);
    Field(f)->setFixedWidth(kOneCharacterWidth);
    Field(f)->setAlignment(Qt::AlignCenter);
  }
  const int labels = LabelFieldsShown();
  for (int i = 0; i < 3; ++i) Field(EditorFields::Label1 + i)->setVisible(i < labels);

  auto button = [this](int text, const char* name) {
    auto* b = new QPushButton(CatalogText(text), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  help_ = button(kHelp, "help");
  cancel_ = button(kCancel, "cancel");
  ok_ = button(kOk, "ok");
  ok_->setDefault(true);
  connect(help_, &QPushButton::clicked, this, [this] {
    if (setup_.help) setup_.help();
  });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  status_ = new QStatusBar(this);
  status_->setSizeGripEnabled(false);

  connect(qApp, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) ResetKeyboardState(false);
  });
  SetCaption(1);
  ResetKeyboardState(false);
  setMinimumSize(EditorPlacementLimits::kMinWidth, EditorPlacementLimits::kHeight);
  setMaximumSize(EditorPlacementLimits::kMaxWidth, EditorPlacementLimits::kHeight);
  RestorePlace();
  redirectFocus_ = true;
}

int EntryEditor::LabelFieldsShown() const {
  if (!setup_.hasLabel) return 0;
  return GetSwitch(Setting::ToolsClen) ? 3 : 1;
}

CodePage EntryEditor::CodePageOfField(int field) const {
  const bool foreignHeadwords = setup_.direction == 0;
  const CodePage foreign = CodePageOfSide(setup_.languageNumber, true);
  switch (field) {
    case EditorFields::Headword: return foreignHeadwords ? foreign : CodePage::Cp1250;
    case EditorFields::Translation: return foreignHeadwords ? CodePage::Cp1250 : foreign;
    case EditorFields::Type: return CodePage::Cp1250;
    default: return foreign;
  }
}

void EntryEditor::SetFields(const EditorFields& fields) {
  for (int f = EditorFields::Headword; f <= EditorFields::Label3; ++f)
    Field(f)->setText(ToQString(fields[f], CodePageOfField(f)));
}

EditorFields EntryEditor::Fields() const {
  EditorFields fields;
  for (int f = EditorFields::Headword; f <= EditorFields::Label3; ++f)
    FieldBytes(Field(f)->text(), CodePageOfField(f), &fields[f]);
  return fields;
}

void EntryEditor::RestorePlace() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const EditorRect stored{GetSetting(Setting::DicEditPosX), GetSetting(Setting::DicEditPosY),
                          GetSetting(Setting::DicEditMaxX), GetSetting(Setting::DicEditMaxY)};
  const EditorRect place = PlaceEditor(stored, area.width(), area.height(), area.width(), area.height());
  move(place.x, place.y);
  resize(place.width + 1, place.height);  // one pixel wider first, so that a layout pass runs
  resize(place.width, place.height);
}

void EntryEditor::done(int result) {
  const QRect frame = frameGeometry();
  PutSetting(Setting::DicEditPosX, frame.x());
  PutSetting(Setting::DicEditPosY, frame.y());
  PutSetting(Setting::DicEditMaxX, width());
  PutSetting(Setting::DicEditMaxY, height());
  QDialog::done(result);
}

void EntryEditor::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (redirectFocus_) {
    redirectFocus_ = false;
    QLineEdit* first = Field(std::clamp(setup_.firstField, 1, 6));
    if (!first->isVisible()) first = Field(EditorFields::Headword);
    first->setFocus();
    first->selectAll();
  }
}

bool EntryEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    for (int f = EditorFields::Headword; f <= EditorFields::Label3; ++f)
      if (watched == Field(f)) FieldFocused(f);
  }
  return QDialog::eventFilter(watched, event);
}

void EntryEditor::FieldFocused(int field) {
  const bool czechHeadwords = setup_.direction == 1;
  int side = kSecondarySide;
  switch (field) {
    case EditorFields::Headword: side = czechHeadwords ? kPrimarySide : kSecondarySide; break;
    case EditorFields::Translation: side = czechHeadwords ? kSecondarySide : kPrimarySide; break;
    case EditorFields::Type: side = kPrimarySide; break;
    default: side = kSecondarySide; break;
  }
  SetCaption(field);
  setup_.setKeyboardSide(side);
  Field(EditorFields::Headword)->setTextMargins(0, 0, 0, 0);
  Field(EditorFields::Translation)->setTextMargins(0, 0, 0, 0);
}

// The caption's first part, ": " and what the focused field holds: the
// language of a text field, the type, or a label character.
void EntryEditor::SetCaption(int mode) {
  QString title = windowTitle();
  const int colon = title.indexOf(QLatin1Char(':'));
  if (colon >= 0) title.truncate(colon);
  while (title.endsWith(QLatin1Char(' '))) title.chop(1);
  QString what;
  if (mode <= EditorFields::Translation) {
    const bool czech = (mode == EditorFields::Headword) == (setup_.direction == 1);
    what = CatalogText(kFirstLanguageCodeString + (czech ? 0 : setup_.languageNumber)) + QLatin1Char(' ') +
           CatalogText(kTextCaption);
  } else {
    what = CatalogText(mode == EditorFields::Type ? kTypeCaption : kLabelCaption);
  }
  setWindowTitle(title + QStringLiteral(": ") + what);
}

void EntryEditor::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  LayOut();
}

void EntryEditor::LayOut() {
  EditorRowInput in;
  in.clientWidth = width();
  in.typeWidth = kOneCharacterWidth;
  in.labelWidth = kOneCharacterWidth;
  in.labelFields = LabelFieldsShown();
  in.helpWidth = help_->sizeHint().width();
  in.cancelWidth = cancel_->sizeHint().width();
  in.okWidth = ok_->sizeHint().width();
  const EditorRowLayout row = LayOutEditorRow(in);
  const int statusHeight = status_->sizeHint().height();
  const int buttonHeight = ok_->sizeHint().height();
  const int buttonY = height() - statusHeight - buttonHeight - 12;
  int fieldHeight = Field(EditorFields::Headword)->sizeHint().height();
  if (setup_.inputHeight > 0 && 10 + setup_.inputHeight + 4 < buttonY - 2) fieldHeight = setup_.inputHeight + 4;
  for (int i = 0; i < 3; ++i)
    Field(EditorFields::Label1 + i)->setGeometry(row.labelX[i], 10, kOneCharacterWidth, fieldHeight);
  Field(EditorFields::Headword)->setGeometry(row.headwordX, 10, row.textWidth, fieldHeight);
  Field(EditorFields::Translation)->setGeometry(row.translationX, 10, row.textWidth, fieldHeight);
  Field(EditorFields::Type)->setGeometry(row.typeX, 10, kOneCharacterWidth, fieldHeight);
  help_->setGeometry(row.helpX, buttonY, in.helpWidth, buttonHeight);
  cancel_->setGeometry(row.cancelX, buttonY, in.cancelWidth, buttonHeight);
  ok_->setGeometry(row.okX, buttonY, in.okWidth, buttonHeight);
  status_->setGeometry(0, height() - statusHeight, width(), statusHeight);
}

bool EntryEditor::FieldsStorable() {
  for (int f = EditorFields::Headword; f <= EditorFields::Label3; ++f) {
    std::string bytes;
    QString missing;
    if (FieldBytes(Field(f)->text(), CodePageOfField(f), &bytes, &missing)) continue;
    Field(f)->setFocus();
    const int at = Field(f)->text().indexOf(missing.at(0));
    Field(f)->setSelection(at, 1);
    setup_.showMessage(CatalogText(kCharactersMissing).replace(QStringLiteral("%s"), missing));
    return false;
  }
  return true;
}

void EntryEditor::accept() {
  if (HeadwordMissing(Fields())) {
    Field(EditorFields::Headword)->setFocus();
    setup_.showMessage(CatalogText(kHeadwordMissing));
    return;
  }
  if (!FieldsStorable()) return;
  if (setup_.spelling) {
    const bool czechHeadwords = setup_.direction == 1;
    for (int f : {EditorFields::Headword, EditorFields::Translation}) {
      FieldSpelling spelling;
      spelling.czechSide = (f == EditorFields::Headword) == czechHeadwords;
      spelling.languageNumber = setup_.languageNumber;
      spelling.cp = CodePageOfField(f);
      spelling.folders = setup_.spellingFolders;
      spelling.limit = EditorFields::kTextLimit;
      spelling.damagedFile = setup_.damagedFile;
      CheckFieldSpelling(this, Field(f), spelling, setup_.showMessage);
    }
  }
  QDialog::accept();
}

}  // namespace vokra
