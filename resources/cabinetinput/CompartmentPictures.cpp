#include "resources/cabinetinput/CompartmentPictures.h"

#include <algorithm>
#include <functional>

#include "resources/cabinetinput/CabinetDrawing.h"
#include "resources/pictures/PictureDrawing.h"

namespace {

const QColor kFoam(250, 226, 150);
constexpr int kWidth = 300;
constexpr int kHeight = 240;
const QColor kWallMark(200, 60, 40, 90);

QPixmap Sketch(const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap = BlankCanvas(kWidth, kHeight);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter);
  return pixmap;
}

void Title(QPainter& p, const QString& text) {
  CaptionIn(p, QRectF(0, 2, kWidth, 16), text, 12, true);
}

// A caption with a leader line to the point it names.
void Callout(QPainter& p, QPointF target, const QRectF& box, const QString& text) {
  p.save();
  p.setPen(QPen(kPanelText, 1));
  const QPointF from(std::clamp(target.x(), box.left(), box.right()),
                     target.y() < box.top() ? box.top() : box.bottom());
  const bool inside = box.contains(target);
  if (!inside) p.drawLine(from, target);
  p.setBrush(kPanelText);
  p.drawEllipse(target, 2, 2);
  p.restore();
  Label(p, box, text, 10);
}

void Coil(QPainter& p, const QRectF& box) {
  p.save();
  p.setPen(QPen(kCoil, 1.2));
  p.setBrush(QColor(222, 232, 248));
  p.drawRect(box);
  for (double x = box.left() + 4; x < box.right() - 1; x += 4) {
    p.drawLine(QPointF(x, box.top() + 2), QPointF(x, box.bottom() - 2));
  }
  p.restore();
}

// A wall band marked as the one the page asks for.
void Mark(QPainter& p, const QRectF& band) {
  p.save();
  p.setPen(QPen(kHot, 1.5));
  p.setBrush(kWallMark);
  p.drawRect(band);
  p.restore();
}

// The insulated shell of a cabinet with the compressor compartment cut out of the corner at the
// bottom right, the dividing walls drawn thicker, and their dimensions.
void NotchedShell(QPainter& p, const QRectF& body, double notchWidth, double notchHeight,
                  bool dividingWalls) {
  const double wall = 9;
  const double over = dividingWalls ? 13 : wall;
  const QRectF notch(body.right() - notchWidth, body.bottom() - notchHeight, notchWidth,
                     notchHeight);
  InsulatedWalls(p, body, wall);
  // The compartment takes the corner, walled off from the cavity by the dividing walls.
  const QRectF corner(notch.left() - over, notch.top() - over, notch.width() + over,
                      notch.height() + over);
  p.fillRect(corner, kFoam);
  p.fillRect(corner, QBrush(QColor(200, 160, 60), Qt::BDiagPattern));
  p.fillRect(notch.adjusted(0, 0, 2, 2), Qt::white);
  p.save();
  p.setPen(QPen(kLine, 2.2));
  const QPointF outline[] = {{body.right(), body.top()},
                             {body.right(), notch.top()},
                             {notch.left(), notch.top()},
                             {notch.left(), body.bottom()},
                             {body.left(), body.bottom()}};
  p.drawPolyline(outline, 5);
  p.setPen(QPen(QColor(90, 110, 140), 1.6));
  const QPointF liner[] = {{corner.left(), body.bottom() - wall},
                           {corner.left(), corner.top()},
                           {body.right() - wall, corner.top()}};
  p.drawPolyline(liner, 3);
  p.restore();
  Hatched(p, notch.adjusted(2, 2, -2, -2), "Compressor");
  Dimension(p, notch.topRight(), notch.bottomRight(), QPointF(10, 0), "");
  Dimension(p, notch.bottomLeft(), notch.bottomRight(), QPointF(0, 10), "");
  Label(p, QRectF(body.right() + 14, notch.top() + 8, kWidth - body.right() - 14, 40),
        "Compartment height", 9);
  Label(p, QRectF(notch.left() - 20, body.bottom() + 14, notchWidth + 30, 14), "Compartment width",
        9);
  if (dividingWalls) {
    Mark(p, QRectF(notch.left() - over, notch.top() - over, notchWidth + over, over));
    Mark(p, QRectF(notch.left() - over, notch.top(), over, notchHeight));
    Callout(p, QPointF(notch.center().x() + 10, notch.top() - over / 2),
            QRectF(notch.left() - 20, notch.top() - 58, notchWidth + 10, 26),
            "Dividing wall height +");
    Callout(p, QPointF(notch.left() - over / 2, notch.center().y() + 8),
            QRectF(body.left() + 14, body.bottom() - 32, notch.left() - body.left() - 40, 26),
            "Dividing wall width +");
  }
  Label(p, QRectF(body.left() + 14, body.top() + 20, body.width() - 28, 18), "Refrigerated space",
        10);
}

// An insulated body with the compressor compartment as a strip along the whole of its bottom.
void StripView(QPainter& p, const QRectF& body, double strip, const QString& where) {
  InsulatedWalls(p, QRectF(body.left(), body.top(), body.width(), body.height() - strip), 9);
  Hatched(p, QRectF(body.left(), body.bottom() - strip, body.width(), strip),
          "Compressor compartment " + where);
  Label(p, QRectF(body.left() + 12, body.top() + 20, body.width() - 24, 18), "Refrigerated space",
        10);
}

// Upright body with what sits on its top; the caller draws the top and the interior coils.
QRectF UprightBody(QPainter& p) {
  const QRectF body(90, 86, 150, 138);
  InsulatedWalls(p, body, 8);
  return body;
}

QPixmap CoilHousingOnTop() {
  return Sketch([](QPainter& p) {
    Title(p, "Side section");
    const QRectF body = UprightBody(p);
    const QRectF housing(body.left(), 44, 64, 40);
    InsulatedWalls(p, housing, 5);
    Coil(p, housing.adjusted(9, 10, -9, -10));
    Hatched(p, QRectF(housing.right() + 4, 54, body.right() - housing.right() - 4, 30),
            "Compressor");
    Callout(p, QPointF(housing.left(), housing.top() + 6), QRectF(2, 26, 84, 28),
            "Evaporator coil housing");
    Callout(p, housing.center(), QRectF(2, 92, 84, 28), "Evaporator coil");
    Label(p, QRectF(body.left() + 10, body.center().y() - 10, body.width() - 20, 30),
          "Refrigerated space", 10);
  });
}

QPixmap CoilInside(bool twoSections) {
  return Sketch([twoSections](QPainter& p) {
    Title(p, "Side section");
    const QRectF body = UprightBody(p);
    Hatched(p, QRectF(body.center().x() - 34, 54, 68, 30), "Compressor");
    const QRectF coil(body.left() + 20, body.top() + 14, body.width() - 40, 14);
    Coil(p, coil);
    Callout(p, coil.topLeft() + QPointF(0, 7), QRectF(2, 92, 84, 28),
            twoSections ? "Upper section coil" : "Evaporator coil inside");
    if (twoSections) {
      const double split = body.top() + body.height() * 0.45;
      p.fillRect(QRectF(body.left() + 8, split - 4, body.width() - 16, 8), kFoam);
      const QRectF lower(coil.left(), split + 10, coil.width(), 14);
      Coil(p, lower);
      Callout(p, lower.topLeft() + QPointF(0, 7), QRectF(2, 150, 84, 28), "Lower section coil");
      Label(p, QRectF(body.left() + 10, coil.bottom() + 4, body.width() - 20, 28), "Upper section",
            10);
      Label(p, QRectF(body.left() + 10, lower.bottom() + 10, body.width() - 20, 28),
            "Lower section", 10);
    } else {
      Label(p, QRectF(body.left() + 10, body.center().y(), body.width() - 20, 30),
            "Refrigerated space", 10);
    }
  });
}

// The back bar: its compartment stands beside the refrigerated space, within the width.
QPixmap BackBarFront() {
  return Sketch([](QPainter& p) {
    Title(p, "Front view");
    const QRectF cabinet(12, 70, 172, 110);
    InsulatedWalls(p, cabinet, 9);
    const QRectF compartment(cabinet.right(), cabinet.top(), 62, cabinet.height());
    Hatched(p, compartment, "Compressor compartment");
    Label(p, cabinet.adjusted(12, 30, -12, -30), "Refrigerated space", 10);
    Dimension(p, cabinet.bottomLeft(), compartment.bottomRight(), QPointF(0, 16), "");
    Label(p, QRectF(12, 200, 234, 16), "Cabinet width includes the compartment", 9);
    Dimension(p, compartment.topLeft(), compartment.topRight(), QPointF(0, -10), "");
    Label(p, QRectF(compartment.left() - 30, 36, compartment.width() + 40, 22), "Compartment width",
          9);
    Dimension(p, compartment.topRight(), compartment.bottomRight(), QPointF(12, 0), "");
    Label(p, QRectF(compartment.right() + 15, compartment.center().y() - 10, 40, 20), "Height", 9);
  });
}

QPixmap BackBarPlan() {
  return Sketch([](QPainter& p) {
    Title(p, "Top view");
    const QRectF cabinet(16, 50, 186, 130);
    InsulatedWalls(p, cabinet, 9);
    const QRectF compartment(cabinet.right(), cabinet.top(), 62, cabinet.height());
    Hatched(p, compartment, "Compressor compartment");
    Label(p, cabinet.adjusted(12, 40, -12, -40), "Refrigerated space", 10);
    Label(p, QRectF(16, 184, 248, 14), "Front", 10);
    Label(p, QRectF(16, 32, 248, 14), "Back", 10);
    Label(p, QRectF(4, 204, 292, 30),
          "The compartment is outside the refrigerated space, beside it", 9);
  });
}

QPixmap NotchedView(const QString& title, double widthShare, bool backAtRight) {
  return Sketch([=](QPainter& p) {
    Title(p, title);
    const double width = 180 * widthShare;
    const QRectF body(8, 50, width, 150);
    NotchedShell(p, body, width * 0.34, 56, true);
    if (backAtRight) {
      Label(p, QRectF(body.left(), body.bottom() + 2, 40, 14), "Front", 9);
      Label(p, QRectF(body.left(), body.top() - 16, body.width(), 14), "Back at the right", 9);
    }
    Label(p, QRectF(0, 224, kWidth, 14), "+ Dividing walls between compartment and cabinet", 9);
  });
}

QPixmap Strip(const QString& title, double widthShare, const QString& where) {
  return Sketch([=](QPainter& p) {
    Title(p, title);
    const double width = 230 * widthShare;
    StripView(p, QRectF((kWidth - width) / 2, 46, width, 160), 44, where);
  });
}

// The milk cooler: raised on its compressor, with the evaporator housing or the stationary
// member of a cold-wall cabinet over part of its top and a lid over the rest.
QPixmap MilkSection(bool coldWall) {
  return Sketch([coldWall](QPainter& p) {
    Title(p, "Side section");
    const QRectF body(40, 78, 210, 110);
    InsulatedWalls(p, body, 9);
    const QRectF cover(body.left(), body.top() - 26, body.width() * 0.45, 26);
    if (coldWall) {
      InsulatedWalls(p, cover, 6);
      Callout(p, cover.center(), QRectF(4, 22, 140, 20), "Top stationary member");
      p.save();
      p.setPen(QPen(kCold, 2, Qt::DashLine));
      p.drawLine(body.topLeft() + QPointF(11, 12), body.bottomLeft() + QPointF(11, -12));
      p.drawLine(body.topRight() + QPointF(-11, 12), body.bottomRight() + QPointF(-11, -12));
      p.restore();
      Callout(p, body.topRight() + QPointF(-11, 40), QRectF(200, 22, 96, 28),
              "Cold wall evaporator");
    } else {
      InsulatedWalls(p, cover, 5);
      Coil(p, cover.adjusted(10, 8, -10, -8));
      Callout(p, cover.topLeft() + QPointF(20, 0), QRectF(4, 22, 140, 20), "Evaporator housing");
    }
    const QRectF lid(cover.right(), body.top() - 10, body.right() - cover.right(), 10);
    p.fillRect(lid, kSteel);
    p.setPen(QPen(kLine, 1));
    p.drawRect(lid);
    Label(p, QRectF(lid.left(), lid.top() - 18, lid.width(), 16), "Lid", 10);
    Label(p, body.adjusted(12, 24, -12, -40), "Milk cans", 10);
    const QRectF compressor(body.left() + 6, body.bottom() + 4, body.width() * 0.3, 30);
    Hatched(p, compressor, "Compressor");
    Dimension(p, QPointF(body.left(), body.bottom()), QPointF(compressor.right(), body.bottom()),
              QPointF(0, 40), "");
    Label(p, QRectF(compressor.right() + 6, body.bottom() + 8, 150, 30),
          "Part of the bottom over the compressor", 9);
  });
}

QPixmap MilkTop(bool coldWall) {
  return Sketch([coldWall](QPainter& p) {
    Title(p, "Top view");
    const QRectF top(40, 46, 220, 150);
    p.setPen(QPen(kLine, 2));
    p.setBrush(kSteel);
    p.drawRect(top);
    const QRectF covered(top.left(), top.top(), top.width() * 0.45, top.height());
    p.setBrush(coldWall ? QColor(236, 225, 190) : QColor(222, 232, 248));
    p.drawRect(covered);
    Label(p, covered.adjusted(6, 30, -6, -30),
          coldWall ? "Top stationary member" : "Evaporator housing", 10);
    Label(p, QRectF(covered.right(), top.top() + 50, top.right() - covered.right(), 40), "Lid", 10);
    Dimension(p, covered.bottomLeft(), covered.bottomRight(), QPointF(0, 12), "");
    Label(p, QRectF(10, 212, 280, 26), "Fraction of top area covered", 10);
  });
}

// A front section of the insulated walls, with the walls of the page marked and named.
struct WallLabels {
  const char* top;
  const char* side;
  const char* bottom;
  const char* back;
  // The back label names the front wall too.
  bool front = false;
};

QPixmap WallSection(const QString& title, const WallLabels& labels) {
  return Sketch([title, labels](QPainter& p) {
    Title(p, title);
    const QRectF front(40, 46, 150, 160);
    const double wall = 13;
    InsulatedWalls(p, front, wall);
    Label(p, QRectF(front.left(), 26, front.width(), 14), "Front section", 9);
    if (labels.top) {
      Mark(p, QRectF(front.left(), front.top(), front.width(), wall));
      Callout(
          p, QPointF(front.center().x(), front.top() + wall / 2),
          QRectF(front.left() + wall + 4, front.top() + wall + 8, front.width() - 2 * wall - 8, 26),
          labels.top);
    }
    if (labels.side) {
      Mark(p, QRectF(front.left(), front.top() + wall, wall, front.height() - 2 * wall));
      Callout(p, QPointF(front.left() + wall / 2, front.center().y()),
              QRectF(front.left() + wall + 4, front.center().y() - 14, front.width() - 2 * wall - 8,
                     28),
              labels.side);
    }
    if (labels.bottom) {
      Mark(p, QRectF(front.left(), front.bottom() - wall, front.width(), wall));
      Callout(p, QPointF(front.center().x(), front.bottom() - wall / 2),
              QRectF(front.left() + wall + 4, front.bottom() - wall - 36,
                     front.width() - 2 * wall - 8, 26),
              labels.bottom);
    }
    if (labels.back) {
      const QRectF side(215, 46, 70, 160);
      InsulatedWalls(p, side, wall);
      Label(p, QRectF(side.left() - 10, 26, side.width() + 20, 14), "Side section", 9);
      Mark(p, QRectF(side.right() - wall, side.top() + wall, wall, side.height() - 2 * wall));
      if (labels.front) {
        Mark(p, QRectF(side.left(), side.top() + wall, wall, side.height() - 2 * wall));
      }
      Callout(p, QPointF(side.right() - wall / 2, side.center().y()),
              QRectF(side.left() + 2, side.center().y() - 44, side.width() - 16, 30), labels.back);
      Label(p, QRectF(side.left() - 6, side.bottom() + 2, 40, 14), "Front", 9);
      Label(p, QRectF(side.right() - 34, side.bottom() + 2, 40, 14), "Back", 9);
    }
  });
}

// The bottle cooler seen from its end: sliding doors over the part of the top that is not
// insulated.
QPixmap BottleWalls() {
  return Sketch([](QPainter& p) {
    Title(p, "Bottle cooler walls");
    const QRectF body(40, 70, 220, 130);
    const double wall = 13;
    InsulatedWalls(p, body, wall);
    Label(p, QRectF(body.left(), 22, body.width(), 14), "Side section", 9);
    const double insulated = body.width() * 0.4;
    const QRectF doors(body.left() + insulated, body.top(), body.width() - insulated, wall);
    p.fillRect(doors.adjusted(0, -1, 1, 0), Qt::white);
    p.setPen(QPen(kLine, 1));
    p.setBrush(kGlass);
    p.drawRect(QRectF(doors.left(), doors.top() + 2, doors.width() * 0.55, 5));
    p.drawRect(
        QRectF(doors.left() + doors.width() * 0.45, doors.top() + 7, doors.width() * 0.55, 5));
    Mark(p, QRectF(body.left(), body.top(), insulated, wall));
    Mark(p, QRectF(body.left(), body.top() + wall, wall, body.height() - wall));
    Mark(p, QRectF(body.left(), body.bottom() - wall, body.width(), wall));
    Dimension(p, body.topLeft(), body.topLeft() + QPointF(insulated, 0), QPointF(0, -10), "");
    Label(p, QRectF(0, 38, body.left() + insulated + 30, 20), "Insulated top depth", 9);
    Label(p, QRectF(doors.left(), 46, doors.width(), 20), "Sliding doors", 9);
    Callout(p, QPointF(body.left() + insulated / 2, body.top() + wall / 2),
            QRectF(body.left() + wall + 6, body.top() + wall + 10, 110, 26),
            "Top wall (insulated part)");
    Callout(p, QPointF(body.left() + wall / 2, body.center().y() + 10),
            QRectF(body.left() + wall + 6, body.center().y() + 4, 110, 26), "Side wall");
    Callout(p, QPointF(body.center().x() + 40, body.bottom() - wall / 2),
            QRectF(body.center().x(), body.bottom() - wall - 34, 100, 26), "Bottom wall");
    Label(p, QRectF(0, 212, kWidth, 26),
          "Insulated top depth fraction = insulated top depth / depth", 9);
  });
}

// The over / under body, whole, with one compartment's walls or the separator marked.
QPixmap OverUnder(int part) {
  return Sketch([part](QPainter& p) {
    const char* titles[] = {"Lower compartment walls", "Upper compartment walls",
                            "Separating wall"};
    Title(p, titles[part]);
    const QRectF body(70, 30, 130, 196);
    const double wall = 12;
    InsulatedWalls(p, body, wall);
    const double split = body.top() + 86;
    const QRectF separator(body.left() + wall, split, body.width() - 2 * wall, 14);
    p.fillRect(separator, kFoam);
    p.setPen(QPen(QColor(90, 110, 140), 1.4));
    p.drawRect(separator);
    const QRectF upper(body.left(), body.top(), body.width(), split - body.top());
    const QRectF lower(body.left(), separator.bottom(), body.width(),
                       body.bottom() - separator.bottom());
    Label(p, QRectF(upper.left() + wall, upper.top() + 28, upper.width() - 2 * wall, 18), "Upper",
          10);
    Label(p, QRectF(lower.left() + wall, lower.center().y() + 10, lower.width() - 2 * wall, 18),
          "Lower", 10);
    const QRectF left(4, 0, body.left() - 8, 0);
    if (part == 0) {
      Mark(p, QRectF(lower.left(), lower.top(), wall, lower.height() - wall));
      Mark(p, QRectF(lower.left(), lower.bottom() - wall, lower.width(), wall));
      Callout(p, QPointF(lower.left() + wall / 2, lower.top() + 30),
              QRectF(left.left(), lower.top() + 4, left.width(), 30), "Side wall");
      Callout(p, QPointF(lower.center().x(), lower.bottom() - wall / 2),
              QRectF(body.right() + 6, lower.bottom() - 40, 90, 30), "Bottom wall");
      Label(p, QRectF(body.right() + 6, lower.top(), 90, 40), "Back wall * of the lower part", 9);
    } else if (part == 1) {
      Mark(p, QRectF(upper.left(), upper.top(), upper.width(), wall));
      Mark(p, QRectF(upper.left(), upper.top() + wall, wall, upper.height() - wall));
      Callout(p, QPointF(upper.center().x(), upper.top() + wall / 2),
              QRectF(body.right() + 6, upper.top() + 4, 90, 30), "Top wall");
      Callout(p, QPointF(upper.left() + wall / 2, upper.center().y()),
              QRectF(left.left(), upper.center().y() - 10, left.width(), 30), "Side wall");
      Label(p, QRectF(body.right() + 6, upper.top() + 48, 90, 40), "Back wall * of the upper part",
            9);
    } else {
      Mark(p, separator);
      Dimension(p, QPointF(body.right(), body.top()), QPointF(body.right(), separator.top()),
                QPointF(14, 0), "");
      Label(p, QRectF(body.right() + 22, body.top() + 16, 76, 56),
            "Distance to outside top surface", 9);
      Callout(p, QPointF(separator.center().x(), separator.center().y()),
              QRectF(body.right() + 6, separator.bottom() + 6, 92, 44),
              "Separating wall thickness *");
      Label(p, QRectF(4, separator.top() - 30, left.width(), 60), "Insulated separator", 9);
    }
  });
}

}  // namespace

QPixmap DrawCompartmentPicture(int resourceId) {
  switch (resourceId) {
    case 394:
      return CoilHousingOnTop();
    case 393:
      return CoilInside(false);
    case 392:
      return CoilInside(true);
    case 398:
      return BackBarFront();
    case 399:
      return BackBarPlan();
    case 400:
      return NotchedView("Front view", 1.15, false);
    case 401:
      return Strip("Side view", 0.8, "(whole depth)");
    case 397:
      return NotchedView("Side section", 1.0, true);
    case 405:
      return Strip("Back view", 1.1, "(whole width)");
    case 402:
      return NotchedView("Front view", 1.15, false);
    case 403:
      return Strip("Side view", 0.8, "(whole depth)");
    case 406:
      return MilkSection(false);
    case 407:
      return MilkTop(false);
    case 491:
      return MilkSection(true);
    case 490:
      return MilkTop(true);
    case 467:
      return WallSection("Cabinet walls", {"Top wall", "Side wall", "Bottom wall", "Back wall *"});
    case 496:
      return BottleWalls();
    case 495:
      return WallSection("Milk cooler walls", {"Top panel (lid)", "Side wall", "Bottom wall",
                                               "Front / back walls", true});
    case 503:
      return OverUnder(0);
    case 502:
      return OverUnder(1);
    case 444:
      return OverUnder(2);
    default:
      return {};
  }
}
