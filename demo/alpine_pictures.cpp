/*
 * Draws three standalone pictures: a logo, a table of huts and a height profile. The profile takes
 * the hike trail from AlpineGeography, turns it into pairs of distance and height, and scales
 * these to the plot area, using the same mapping as the axes so that curve and grid agree. The
 * table and the profile are laid out on a Poster, whose finish() supplies the image.
 */
#include "alpine_pictures.h"

#include "alpine_geography.h"
#include "poster_kit.h"
#include "symbols.h"

#include <QLineF>
#include <QPainterPath>

#include <cmath>

namespace demo::alpine {

namespace {

const QColor kAlpineBlue(36, 86, 150);
constexpr double kMetresPerPixel = 5.0;

struct ProfilePoint
{
    double km;
    double metres;
};

std::vector<ProfilePoint> profile(const QPolygonF &route)
{
    const AlpineGeography &g = AlpineGeography::instance();
    std::vector<ProfilePoint> points;
    double km = 0.0;
    for (qsizetype i = 0; i < route.size(); ++i) {
        // Distance is measured on the map, without the climb: 200 px make 1 km. Heights are read
        // only at the route's points, so bumps between two points do not show.
        if (i > 0)
            km += QLineF(route[i - 1], route[i]).length() * kMetresPerPixel / 1000.0;
        points.push_back({ km, g.elevation(route[i].x(), route[i].y()) });
    }
    return points;
}

void drawAxes(Poster &poster, const QRectF &plot, double maxKm, double lowM, double highM)
{
    QPainter &p = poster.painter();
    p.setPen(QPen(QColor(180, 180, 190), 1));
    // Starts at the first full hundred at or above lowM. highM must exceed lowM and maxKm must be
    // above 0, since both spans are divisors.
    for (double m = std::ceil(lowM / 100) * 100; m <= highM; m += 100) {
        const double y = plot.bottom() - (m - lowM) / (highM - lowM) * plot.height();
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        poster.text(QRectF(plot.left() - 110, y - 14, 100, 28), QStringLiteral("%1 m").arg(m), 18, false,
            Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int km = 0; km <= int(maxKm); ++km) {
        const double x = plot.left() + km / maxKm * plot.width();
        poster.text(QRectF(x - 40, plot.bottom() + 8, 80, 28), QStringLiteral("%1 km").arg(km), 18, false,
            Qt::AlignHCenter | Qt::AlignTop);
    }
}

} // namespace

QImage logo()
{
    QImage image(240, 120, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the whole area is filled before anything is painted.
    image.fill(QColor(248, 246, 238));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawSymbol(p, Symbol::Peak, QRectF(8, 12, 96, 96));
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(28);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kAlpineBlue);
    p.drawText(QRectF(104, 18, 132, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Alpine"));
    p.drawText(QRectF(104, 58, 132, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Valley"));
    p.setPen(QPen(kAlpineBlue, 3));
    p.drawLine(QPointF(106, 60), QPointF(226, 60));
    return image;
}

QImage hutTimetable()
{
    Poster poster(QSize(1200, 800), kAlpineBlue);
    poster.header(QStringLiteral("Huts of the Alpine Valley"), QStringLiteral("Opening times, season 2023"));
    const QStringList rows { QStringLiteral("Alm Hut\tdaily\t15 Jun \u2013 30 Sep\t42 beds"),
        QStringLiteral("Snow Peak Hut\tweekends\tall year\t18 beds"),
        QStringLiteral("Glacier Pass Inn\tdaily\t1 Jul \u2013 15 Sep\t30 beds"),
        QStringLiteral("Lakeside Kiosk\tdaily\t1 May \u2013 15 Oct\t\u2013") };
    const QRectF body = poster.body();
    // One left edge per cell, so a row can have at most four cells. The second column has only 230
    // px before the next one although text boxes are 300 wide; its entries must stay short.
    const double columns[] = { 0, 330, 560, 860 };
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QStringList cells = rows[r].split(QLatin1Char('\t'));
        const double y = body.top() + 30 + r * 120;
        // Rows are 120 px apart and cards 96 high, leaving gaps of 24. Starting 18 px above the
        // text puts the card's middle at y + 30, the middle of the 60 px text box.
        poster.card(QRectF(body.left(), y - 18, body.width(), 96), QString(), QString());
        for (qsizetype c = 0; c < cells.size(); ++c)
            poster.text(QRectF(body.left() + 30 + columns[c], y, 300, 60), cells[c], 28, c == 0,
                Qt::AlignLeft | Qt::AlignVCenter);
    }
    return poster.finish();
}

QImage hikeProfile()
{
    const std::vector<ProfilePoint> points = profile(AlpineGeography::instance().hikeTrail());
    Poster poster(QSize(1600, 1067), QColor(200, 40, 40));
    poster.header(QStringLiteral("Valley Hike: elevation profile"),
        QStringLiteral("From Mirror Lake along the Silver River up to the waterfall"));
    const QRectF plot = poster.body().adjusted(130, 20, -20, -60);
    double low = 1e9, high = -1e9;
    for (const ProfilePoint &pt : points) {
        low = std::min(low, pt.metres);
        high = std::max(high, pt.metres);
    }
    // Widens the range to full hundreds with at least 100 to spare: 834 becomes 700, and 1251
    // becomes 1400. Even a level route gets a span above zero this way.
    low = std::floor(low / 100 - 1) * 100;
    high = std::ceil(high / 100 + 1) * 100;
    const double maxKm = points.back().km;
    drawAxes(poster, plot, maxKm, low, high);
    QPainterPath line;
    for (const ProfilePoint &pt : points) {
        const QPointF at(plot.left() + pt.km / maxKm * plot.width(),
            plot.bottom() - (pt.metres - low) / (high - low) * plot.height());
        line.elementCount() == 0 ? line.moveTo(at) : line.lineTo(at);
    }
    // Copied before the bottom corners are added, so the fill reaches the baseline while the
    // stroke follows only the curve.
    QPainterPath area = line;
    area.lineTo(plot.right(), plot.bottom());
    area.lineTo(plot.left(), plot.bottom());
    area.closeSubpath();
    QPainter &p = poster.painter();
    p.fillPath(area, QColor(220, 80, 60, 90));
    p.strokePath(line, QPen(QColor(200, 40, 40), 4));
    return poster.finish();
}

} // namespace demo::alpine
