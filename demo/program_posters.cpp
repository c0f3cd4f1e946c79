/*
 * Paints five info pictures of 1200 x 800 and returns each as a QImage. Every public function
 * builds its own Poster with a colour, writes the header, asks for the body rectangle to lay
 * things out by, places text and drawings and ends with finish(). The helpers draw on the painter
 * that the Poster hands out, so pen, brush, font and clip are state they share. Positions are
 * pixels, some relative to the body and some fixed, so the layout depends on the poster size.
 */
#include "program_posters.h"

#include "cartography.h"
#include "poster_kit.h"
#include "symbols.h"

#include <QPainterPath>

#include <functional>
#include <vector>

namespace demo {

namespace {

// Some fixed coordinates count on this size: the text box of layerGroupsTip() ends at x = 60 +
// 1080 = 1140 and y = 470 + 280 = 750, just inside.
const QSize kPosterSize(1200, 800);
const QColor kBlue(40, 90, 160);
const QColor kGreen(46, 120, 80);
const QColor kTerracotta(176, 84, 52);

// A gentle S-curve: the first control point lies 14 above the start, the second 14 below the end.
// From (0, 50) to (150, 50) they are (40, 36) and (110, 64). With ends less than 80 apart in x
// they would pass each other.
QPainterPath line(const QPointF &from, const QPointF &to)
{
    QPainterPath path(from);
    path.cubicTo(from + QPointF(40, -14), to - QPointF(40, -14), to);
    return path;
}

// A picture-group marker as the map draws it, twice the size.
void pictureGroupMarker(QPainter &p, const QPointF &c)
{
    p.fillRect(QRectF(c.x() - 20, c.y() - 20, 40, 40), QColor(255, 0, 0));
    p.fillRect(QRectF(c.x() - 16, c.y() - 16, 32, 32), QColor(255, 255, 0));
}

void quickSpotMarker(QPainter &p, const QPointF &c)
{
    const QRectF box(c.x() - 10, c.y() - 10, 20, 20);
    p.fillRect(box, QColor(255, 0, 255));
    p.setPen(QPen(Qt::white, 2));
    // drawRect() also fills with the current brush, so one left over from earlier drawing would
    // cover the magenta. Pen and brush stay changed after the call.
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    p.drawLine(box.topLeft(), box.bottomRight());
    p.drawLine(box.bottomLeft(), box.topRight());
}

void captionLabel(QPainter &p, const QPointF &at, const QString &text)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(18);
    p.setFont(f);
    // `at` is the left end of the baseline, not a corner. boundingRect() measures around a
    // baseline at (0, 0), so moving its result by `at` puts it round the text, and the 4 added on
    // each side make the margin. The box is filled before the text, or it would hide it.
    const QRectF box = QFontMetricsF(f).boundingRect(text).translated(at).adjusted(-4, -4, 4, 4);
    p.fillRect(box, Qt::black);
    p.setPen(QColor(0, 255, 0));
    p.drawText(at, text);
}

void legendLines(Poster &poster, const QRectF &area)
{
    QPainter &p = poster.painter();
    // Pairs a label with the stroke that draws its sample. The lambdas hold the painter by
    // reference, which works because the list does not outlive this call.
    struct Entry
    {
        QString label;
        std::function<void(const QPainterPath &)> draw;
    };
    const std::vector<Entry> entries {
        { QStringLiteral("Main road"),
            [&p](const QPainterPath &l) { casedLine(p, l, QColor(250, 210, 90), 7, QColor(96, 84, 72), 11); } },
        { QStringLiteral("Side road"),
            [&p](const QPainterPath &l) { casedLine(p, l, Qt::white, 5, QColor(96, 84, 72), 8); } },
        { QStringLiteral("River and stream"),
            [&p](const QPainterPath &l) { casedLine(p, l, QColor(150, 196, 234), 6, QColor(86, 140, 196), 9); } },
        { QStringLiteral("Hiking trail"),
            [&p](const QPainterPath &l) {
                dashedLine(p, l, QColor(210, 30, 30), 5, { 3, 2 });
            } },
        { QStringLiteral("Summit route"),
            [&p](const QPainterPath &l) {
                // A dash of 0.1 has hardly any length, so with round caps the marks come out as
                // dots.
                dashedLine(p, l, QColor(200, 20, 20), 5, { 0.1, 2 }, Qt::RoundCap);
            } },
        { QStringLiteral("Ski tour"),
            [&p](const QPainterPath &l) {
                dashedLine(p, l, QColor(30, 80, 200), 5, { 4, 1.5, 1, 1.5 });
            } },
        { QStringLiteral("Contour line, every 100 m"),
            [&p](const QPainterPath &l) { p.strokePath(l, QPen(QColor(160, 118, 70), 1.5)); } },
    };
    // The first row lies 20 below the top and the others follow at steps of 62, so the seventh
    // sits at 20 + 6 * 62 = 392. Samples are 150 long and labels start at 180.
    double y = area.top() + 20;
    for (const Entry &e : entries) {
        e.draw(line(QPointF(area.left(), y), QPointF(area.left() + 150, y)));
        poster.text(QRectF(area.left() + 180, y - 16, area.width() - 180, 34), e.label, 22);
        y += 62;
    }
}

void legendMarkers(Poster &poster, const QRectF &area)
{
    QPainter &p = poster.painter();
    pictureGroupMarker(p, area.topLeft() + QPointF(25, 25));
    poster.text(QRectF(area.left() + 70, area.top() + 8, area.width() - 70, 60),
        QStringLiteral("Picture group: click it to see its photos"), 21);
    quickSpotMarker(p, area.topLeft() + QPointF(25, 100));
    poster.text(QRectF(area.left() + 70, area.top() + 84, area.width() - 70, 60),
        QStringLiteral("Quick spot with one picture"), 21);
    captionLabel(p, area.topLeft() + QPointF(8, 180), QStringLiteral("Gate"));
    poster.text(QRectF(area.left() + 70, area.top() + 160, area.width() - 70, 60),
        QStringLiteral("Quick-spot caption (describe layer)"), 21);
    const std::vector<std::pair<Symbol, QString>> symbols { { Symbol::Hut, QStringLiteral("Hut") },
        { Symbol::Church, QStringLiteral("Church") }, { Symbol::Camera, QStringLiteral("Viewpoint") },
        { Symbol::FirstAid, QStringLiteral("Rescue") }, { Symbol::Warning, QStringLiteral("Hazard") },
        { Symbol::Avalanche, QStringLiteral("Avalanche") }, { Symbol::Parking, QStringLiteral("Parking") },
        { Symbol::Info, QStringLiteral("Information") } };
    for (size_t i = 0; i < symbols.size(); ++i) {
        // Two columns, filled row by row: i % 2 picks the column and the integer division i / 2
        // the row. Entry 5 lands at (260, 380), the third row on the right. A label ends 62 + 190
        // = 252 from its symbol's left edge, just short of the next column at 260.
        const QPointF at = area.topLeft() + QPointF((i % 2) * 260.0, 240.0 + (i / 2) * 70.0);
        drawSymbol(p, symbols[i].first, QRectF(at, QSizeF(48, 48)));
        poster.text(QRectF(at.x() + 62, at.y() + 8, 190, 40), symbols[i].second, 21);
    }
}

void sketchFrame(QPainter &p, const QRectF &area, const QColor &land)
{
    QPainterPath frame;
    frame.addRoundedRect(area, 10, 10);
    p.fillPath(frame, land);
    p.strokePath(frame, QPen(QColor(120, 120, 120), 2));
}

// A thumbnail sketch of Alpine Valley: the valley, its lake, road and peaks.
void alpineSketch(QPainter &p, const QRectF &area)
{
    sketchFrame(p, area, QColor(214, 230, 180));
    // Without save() and restore() the clip, pen and brush of the sketch would stay on the
    // poster's painter, and the clip would cut off what is drawn later, such as the second sketch.
    p.save();
    p.setClipRect(area);
    const double w = area.width(), h = area.height();
    const QPointF o = area.topLeft();
    QPainterPath north(o);
    north.lineTo(o + QPointF(w, 0));
    north.lineTo(o + QPointF(w, h * 0.3));
    north.cubicTo(o + QPointF(w * 0.6, h * 0.45), o + QPointF(w * 0.4, h * 0.2), o + QPointF(0, h * 0.45));
    north.closeSubpath();
    p.fillPath(north, QColor(206, 198, 188));
    p.setBrush(QColor(150, 196, 234));
    p.setPen(QPen(QColor(86, 140, 196), 2));
    p.drawEllipse(QRectF(o.x() + w * 0.18, o.y() + h * 0.52, w * 0.2, h * 0.12));
    p.strokePath(line(o + QPointF(0, h * 0.72), o + QPointF(w, h * 0.55)), QPen(QColor(250, 210, 90), 5));
    for (const QPointF &peak : { QPointF(0.15, 0.2), QPointF(0.42, 0.15), QPointF(0.8, 0.12), QPointF(0.85, 0.88) })
        drawSymbol(p, Symbol::Peak, QRectF(o + QPointF(w * peak.x() - 22, h * peak.y() - 22), QSizeF(44, 44)));
    p.restore();
}

// A thumbnail sketch of Lake Shore: hills, the lake and the harbour flag.
void lakeSketch(QPainter &p, const QRectF &area)
{
    sketchFrame(p, area, QColor(196, 214, 170));
    p.save();
    p.setClipRect(area);
    p.setBrush(QColor(150, 196, 234));
    p.setPen(QPen(QColor(86, 140, 196), 2));
    // The ellipse is as large as the whole area but starts 30 % across and 35 % down, so it runs
    // out at the right and bottom; the clip keeps only the part within the area.
    p.drawEllipse(
        QRectF(area.left() + area.width() * 0.3, area.top() + area.height() * 0.35, area.width(), area.height()));
    drawSymbol(p, Symbol::Flag, QRectF(area.left() + area.width() * 0.3, area.top() + area.height() * 0.2, 40, 40));
    drawSymbol(p, Symbol::Conifer, QRectF(area.left() + 20, area.top() + 20, 44, 44));
    p.restore();
}

void chainDiagram(Poster &poster, double y)
{
    const QStringList groups { QStringLiteral("Season"), QStringLiteral("Routes"),
        QStringLiteral("Points of\nInterest"), QStringLiteral("Hazards") };
    for (int i = 0; i < groups.size(); ++i) {
        // Boxes are 220 wide at steps of 285, so the gaps are 65 and the fourth box ends at 60 +
        // 855 + 220 = 1135 of 1200; a fifth would start off the poster. The second box starts at
        // 345 and its arrow runs from 287 to 337 at half the box height.
        const QRectF box(60 + i * 285, y, 220, 110);
        poster.card(box, QString(), QString());
        poster.text(box, groups[i], 28, true, Qt::AlignCenter);
        if (i > 0)
            poster.arrow(QPointF(box.left() - 58, y + 55), QPointF(box.left() - 8, y + 55));
    }
}

} // namespace

QImage demoMapsPoster()
{
    Poster poster(kPosterSize, kGreen);
    poster.header(QStringLiteral("The demo maps"), QStringLiteral("Two maps to try every feature of KIVO"));
    const QRectF body = poster.body();
    // The shares 0.56 and 0.4 leave 4 % of the body's width as the gap between the cards.
    const QRectF alpine(body.left(), body.top(), body.width() * 0.56, body.height());
    const QRectF lake(body.left() + body.width() * 0.6, body.top(), body.width() * 0.4, body.height());
    poster.card(alpine, QStringLiteral("Alpine Valley"),
        QStringLiteral(
            "A valley with a lake, a village, a pass and five peaks.\n\n"
            "\u2022 Four chained layer groups: Season \u2192 Routes \u2192 Points of Interest \u2192 Hazards\n"
            "\u2022 Pick a season and the routes that fit it follow\n"
            "\u2022 Photo groups, quick spots, embedded graphics and notes\n"
            "\u2022 The compass buttons jump to the roads out of the valley\n"
            "\u2022 Global map layer with frame, title and grid"));
    poster.card(lake, QStringLiteral("Lake Shore"),
        QStringLiteral("A small map by a lake.\n\n"
                       "\u2022 Two layer groups: Activities \u2192 Paths\n"
                       "\u2022 A beach with photos\n"
                       "\u2022 Switch maps to see the panels rebuild"));
    // The sketches take the lower 40 % of each card, less 24 at the sides and bottom. They come
    // after the cards because they lie on top of them.
    alpineSketch(poster.painter(), alpine.adjusted(24, alpine.height() * 0.6, -24, -24));
    lakeSketch(poster.painter(), lake.adjusted(24, lake.height() * 0.6, -24, -24));
    return poster.finish();
}

QImage mapLegendPoster()
{
    Poster poster(kPosterSize, kBlue);
    poster.header(QStringLiteral("Map legend"), QStringLiteral("Lines, markers and symbols of the demo maps"));
    const QRectF body = poster.body();
    legendLines(poster, QRectF(body.left(), body.top(), body.width() * 0.45, body.height()));
    legendMarkers(poster, QRectF(body.left() + body.width() * 0.5, body.top(), body.width() * 0.5, body.height()));
    return poster.finish();
}

QImage gettingStartedPoster()
{
    Poster poster(kPosterSize, kTerracotta);
    poster.header(QStringLiteral("Getting started"), QStringLiteral("Five steps through the demo map"));
    // The header speaks of five steps, so its text has to change along with the length of this
    // list.
    const QStringList steps {
        QStringLiteral("Choose \u201cAlpine Valley\u201d in the map list and press Go."),
        QStringLiteral("In the group Season, pick Summer, Autumn or Winter."),
        QStringLiteral("Routes, Points of Interest and Hazards now offer only what fits your choice."),
        QStringLiteral("Click a red and yellow square on the map to see its photos."),
        QStringLiteral("Open a PNG layer in the layer editor and draw your own notes on it."),
    };
    const QRectF body = poster.body();
    for (int i = 0; i < steps.size(); ++i) {
        // Rows are 112 apart and a text box covers 8 to 108 of its row, which leaves 12 free
        // before the next text.
        const double y = body.top() + 20 + i * 112;
        poster.badge(QPointF(body.left() + 40, y + 30), QString::number(i + 1));
        poster.text(QRectF(body.left() + 100, y + 8, body.width() - 110, 100), steps[i], 28);
    }
    return poster.finish();
}

QImage layerGroupsTip()
{
    Poster poster(kPosterSize, kBlue);
    poster.header(QStringLiteral("Tip 1: Layer groups"), QStringLiteral("Each group shows one main layer at a time"));
    chainDiagram(poster, poster.body().top() + 30);
    poster.text(QRectF(60, 470, 1080, 280),
        QStringLiteral("The groups form a chain. A main layer names the choices it needs, such as "
                       "Summer@Seasons (main layer folder @ group folder). When you change the season, "
                       "every group further down the chain checks its main layers again and offers only "
                       "those whose condition fits. A condition of \u201cnone\u201d always fits."),
        26);
    return poster.finish();
}

QImage spotsTip()
{
    Poster poster(kPosterSize, kGreen);
    poster.header(QStringLiteral("Tip 2: Spots and photos"), QStringLiteral("Positions live in folder and file names"));
    QPainter &p = poster.painter();
    const QRectF body = poster.body();
    pictureGroupMarker(p, body.topLeft() + QPointF(40, 60));
    poster.text(QRectF(body.left() + 100, body.top() + 30, body.width() - 100, 90),
        QStringLiteral("Picture group: the folder pictures/1620-870@Old Mill holds its photos."), 26);
    quickSpotMarker(p, body.topLeft() + QPointF(40, 200));
    poster.text(QRectF(body.left() + 100, body.top() + 170, body.width() - 100, 90),
        QStringLiteral("Quick spot: quickspot/75-1210@Gate.jpg, or an empty file 75-1210@Gate without a picture."), 26);
    drawSymbol(p, Symbol::Star, QRectF(body.left() + 16, body.top() + 310, 48, 48));
    poster.text(QRectF(body.left() + 100, body.top() + 310, body.width() - 100, 90),
        QStringLiteral("Embedded graphic: the empty file embgraph/star@300-45 places star.png at 300-45."), 26);
    return poster.finish();
}

} // namespace demo
