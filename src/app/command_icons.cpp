#include "app/command_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace vokra {
namespace {

// Every picture is drawn on a 24 x 24 grid with a pen two units wide.
constexpr qreal kGrid = 24;

using Drawing = void (*)(QPainter&);

QPainterPath Arrow(QPointF from, QPointF to) {
  QPainterPath path(from);
  path.lineTo(to);
  const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
  const QPointF n(-d.y(), d.x());
  path.moveTo(to - 4 * d + 3.5 * n);
  path.lineTo(to);
  path.lineTo(to - 4 * d - 3.5 * n);
  return path;
}

void Magnifier(QPainter& p, QPointF centre, qreal radius) {
  p.drawEllipse(centre, radius, radius);
  const qreal k = radius * 0.7071;
  p.drawLine(centre + QPointF(k, k), centre + QPointF(k + radius * 0.9, k + radius * 0.9));
}

void Lines(QPainter& p, qreal left, qreal right, std::initializer_list<qreal> ys) {
  for (qreal y : ys) p.drawLine(QPointF(left, y), QPointF(right, y));
}

void LookUp(QPainter& p) { Magnifier(p, {10, 10}, 6); }

void TranslationOtherWay(QPainter& p) {
  p.drawPath(Arrow({3, 8}, {19, 8}));
  QPainterPath back(QPointF(19, 8));
  back.cubicTo(23, 12, 21, 17, 15, 17);
  p.drawPath(back);
  p.drawPath(Arrow({15, 17}, {5, 17}));
}

void SwitchDirection(QPainter& p) {
  p.drawPath(Arrow({3, 8}, {20, 8}));
  p.drawPath(Arrow({21, 16}, {4, 16}));
}

void History(QPainter& p) {
  p.drawEllipse(QPointF(12, 12), 9, 9);
  p.drawPolyline(QPolygonF({{12, 6}, {12, 12}, {16, 15}}));
}

void Undo(QPainter& p) {
  QPainterPath path(QPointF(7, 9));
  path.lineTo(15, 9);
  path.cubicTo(22, 9, 22, 20, 15, 20);
  path.lineTo(9, 20);
  p.drawPath(path);
  p.drawPolyline(QPolygonF({{10, 5}, {6, 9}, {10, 13}}));
}

void Cut(QPainter& p) {
  p.drawEllipse(QPointF(7, 18), 3, 3);
  p.drawEllipse(QPointF(17, 18), 3, 3);
  p.drawLine(QPointF(9, 15.5), QPointF(17, 3));
  p.drawLine(QPointF(15, 15.5), QPointF(7, 3));
}

void Copy(QPainter& p) {
  p.drawRoundedRect(QRectF(8, 8, 12, 13), 1.5, 1.5);
  p.drawPolyline(QPolygonF({{5, 16}, {4, 16}, {4, 3}, {15, 3}, {15, 5}}));
}

void ListWordToInput(QPainter& p) {
  p.drawRect(QRectF(3, 3, 18, 6));
  Lines(p, 6, 18, {14, 18, 22});
  p.drawPath(Arrow({12, 16}, {12, 7}));
}

void GeneratedList(QPainter& p) {
  Lines(p, 3, 13, {5, 10, 15, 20});
  p.drawPath(Arrow({15, 10}, {21, 10}));
  p.drawPath(Arrow({21, 15}, {15, 15}));
}

void ListSearch(QPainter& p) {
  Lines(p, 3, 11, {5, 10, 15, 20});
  Magnifier(p, {16, 12}, 4);
}

void PhraseSearch(QPainter& p) {
  QPainterPath bubble;
  bubble.addRoundedRect(QRectF(2, 3, 16, 11), 3, 3);
  p.drawPath(bubble);
  p.drawLine(QPointF(6, 14), QPointF(5, 18));
  Magnifier(p, {16, 15}, 3.5);
}

void SearchAsYouType(QPainter& p) {
  p.drawLine(QPointF(12, 4), QPointF(12, 20));
  p.drawLine(QPointF(9, 4), QPointF(15, 4));
  p.drawLine(QPointF(9, 20), QPointF(15, 20));
  p.drawPath(Arrow({15, 12}, {22, 12}));
  p.drawLine(QPointF(2, 12), QPointF(8, 12));
}

void BothDirections(QPainter& p) {
  p.drawPath(Arrow({12, 12}, {21, 12}));
  p.drawPath(Arrow({12, 12}, {3, 12}));
  p.drawLine(QPointF(12, 5), QPointF(12, 19));
}

void AlwaysOnTop(QPainter& p) {
  p.drawLine(QPointF(3, 4), QPointF(21, 4));
  p.drawPath(Arrow({12, 21}, {12, 8}));
}

void NewPair(QPainter& p) {
  p.drawPolyline(QPolygonF({{14, 3}, {5, 3}, {5, 21}, {19, 21}, {19, 8}, {14, 3}, {14, 8}, {19, 8}}));
  p.drawLine(QPointF(12, 11), QPointF(12, 18));
  p.drawLine(QPointF(8.5, 14.5), QPointF(15.5, 14.5));
}

void EditPair(QPainter& p) {
  p.drawPolygon(QPolygonF({{5, 19}, {6, 14}, {16, 4}, {20, 8}, {10, 18}}));
  p.drawLine(QPointF(14, 6), QPointF(18, 10));
}

void DeletePair(QPainter& p) {
  p.drawLine(QPointF(4, 6), QPointF(20, 6));
  p.drawLine(QPointF(9, 6), QPointF(10, 3));
  p.drawLine(QPointF(10, 3), QPointF(14, 3));
  p.drawLine(QPointF(14, 3), QPointF(15, 6));
  p.drawPolyline(QPolygonF({{6, 6}, {7, 21}, {17, 21}, {18, 6}}));
  p.drawLine(QPointF(10, 10), QPointF(10, 17));
  p.drawLine(QPointF(14, 10), QPointF(14, 17));
}

void Help(QPainter& p) {
  p.drawEllipse(QPointF(12, 12), 9, 9);
  QPainterPath mark(QPointF(9, 9.5));
  mark.cubicTo(9, 5.5, 15, 5.5, 15, 9.5);
  mark.cubicTo(15, 12, 12, 12, 12, 14.5);
  p.drawPath(mark);
  p.drawPoint(QPointF(12, 17.5));
}

// The program's picture: a blue tile, an open book, the V on its right page.
void Program(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x2f, 0x6f, 0xba));
  p.drawRoundedRect(QRectF(1, 1, 22, 22), 4, 4);
  p.setBrush(QColor(0xc8, 0x34, 0x2c));
  p.drawPolygon(QPolygonF({{3, 8}, {12, 9}, {21, 8}, {21, 19.5}, {12, 20.5}, {3, 19.5}}));
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({{4, 7.5}, {11.5, 8.5}, {11.5, 18.5}, {4, 17.5}}));
  p.drawPolygon(QPolygonF({{20, 7.5}, {12.5, 8.5}, {12.5, 18.5}, {20, 17.5}}));
  p.setPen(QPen(QColor(0x1d, 0x4a, 0x86), 0.9, Qt::SolidLine, Qt::RoundCap));
  for (qreal y : {10.5, 12.5, 14.5}) p.drawLine(QPointF(5.5, y), QPointF(10, y + 0.5));
  p.setPen(QPen(QColor(0xc8, 0x34, 0x2c), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({{14, 10}, {16.2, 15.5}, {18.6, 9.5}}));
  p.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(9, 3, 6, 4), 20 * 16, 140 * 16);
}

Drawing DrawingOf(CommandPicture picture) {
  switch (picture) {
    case CommandPicture::LookUp: return LookUp;
    case CommandPicture::TranslationOtherWay: return TranslationOtherWay;
    case CommandPicture::SwitchDirection: return SwitchDirection;
    case CommandPicture::History: return History;
    case CommandPicture::Undo: return Undo;
    case CommandPicture::Cut: return Cut;
    case CommandPicture::Copy: return Copy;
    case CommandPicture::ListWordToInput: return ListWordToInput;
    case CommandPicture::GeneratedList: return GeneratedList;
    case CommandPicture::ListSearch: return ListSearch;
    case CommandPicture::PhraseSearch: return PhraseSearch;
    case CommandPicture::SearchAsYouType: return SearchAsYouType;
    case CommandPicture::BothDirections: return BothDirections;
    case CommandPicture::AlwaysOnTop: return AlwaysOnTop;
    case CommandPicture::NewPair: return NewPair;
    case CommandPicture::EditPair: return EditPair;
    case CommandPicture::DeletePair: return DeletePair;
    case CommandPicture::Help: return Help;
    case CommandPicture::None: return nullptr;
  }
  return nullptr;
}

class DrawnIcon : public QIconEngine {
 public:
  DrawnIcon(Drawing drawing, bool ownColours) : drawing_(drawing), ownColours_(ownColours) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    const qreal side = std::min(rect.width(), rect.height());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2);
    painter->scale(side / kGrid, side / kGrid);
    const QPalette palette = QApplication::palette();
    const QColor ink = palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active,
                                     mode == QIcon::Selected ? QPalette::HighlightedText : QPalette::ButtonText);
    painter->setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    if (ownColours_ && mode == QIcon::Disabled) painter->setOpacity(0.5);
    drawing_(*painter);
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return picture;
  }

  QIconEngine* clone() const override { return new DrawnIcon(drawing_, ownColours_); }

 private:
  Drawing drawing_;
  bool ownColours_;
};

}  // namespace

QIcon CommandIcon(CommandPicture picture) {
  const Drawing drawing = DrawingOf(picture);
  return drawing ? QIcon(new DrawnIcon(drawing, false)) : QIcon();
}

QIcon ProgramIcon() { return QIcon(new DrawnIcon(Program, true)); }

}  // namespace vokra
