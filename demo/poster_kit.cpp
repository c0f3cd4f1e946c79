/*
 * Builds an info picture on an image that the object owns. The constructor opens one painter on
 * it, the drawing methods add to it in call order, and finish closes the painter and hands the
 * image over, so it must be the last call. Each method sets the pen, brush and font it needs, so
 * changes a caller makes to those through painter() do not disturb it.
 */
#include "poster_kit.h"

#include <QLineF>
#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>

namespace demo {

namespace {

constexpr double kHeaderHeight = 130.0;
const QColor kPaper(250, 248, 242);
const QColor kInk(44, 44, 52);

QFont font(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

} // namespace

Poster::Poster(QSize size, const QColor &accent)
    : m_image(size, QImage::Format_RGB32)
    , m_accent(accent)
{
    m_image.fill(kPaper);
    // The painter stays open on this member until finish, so the image must not be replaced in
    // between.
    m_p.begin(&m_image);
    m_p.setRenderHint(QPainter::Antialiasing);
    m_p.setRenderHint(QPainter::TextAntialiasing);
}

QRectF Poster::body() const
{
    // Leaves 40 units at the sides and 30 above and below. A poster of 1600 by 1200 gets a body
    // from (40, 160), 1520 wide and 1010 high.
    return QRectF(40, kHeaderHeight + 30, m_image.width() - 80, m_image.height() - kHeaderHeight - 60);
}

void Poster::header(const QString &title, const QString &subtitle)
{
    QLinearGradient band(0, 0, m_image.width(), 0);
    band.setColorAt(0, m_accent);
    band.setColorAt(1, m_accent.lighter(140));
    m_p.fillRect(QRectF(0, 0, m_image.width(), kHeaderHeight), band);
    m_p.setPen(Qt::white);
    m_p.setFont(font(48, true));
    m_p.drawText(QRectF(40, 14, m_image.width() - 80, 70), Qt::AlignLeft | Qt::AlignVCenter, title);
    m_p.setFont(font(24, false));
    m_p.drawText(QRectF(42, 80, m_image.width() - 80, 36), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
}

void Poster::text(const QRectF &box, const QString &text, int pixelSize, bool bold, int flags)
{
    m_p.setPen(kInk);
    m_p.setFont(font(pixelSize, bold));
    m_p.drawText(box, flags, text);
}

void Poster::card(const QRectF &box, const QString &title, const QString &body)
{
    QPainterPath frame;
    frame.addRoundedRect(box, 16, 16);
    // The shadow is the same frame moved by (4, 5), and it has to lie under the white fill.
    m_p.fillPath(frame.translated(4, 5), QColor(0, 0, 0, 30));
    m_p.fillPath(frame, Qt::white);
    m_p.strokePath(frame, QPen(m_accent, 3));
    text(box.adjusted(24, 18, -24, 0), title, 30, true);
    // The text starts 68 units below the top to clear the title and keeps 16 free at the bottom,
    // so a card needs clearly more than 84 units of height.
    text(box.adjusted(24, 68, -24, -16), body, 21);
}

void Poster::badge(const QPointF &centre, const QString &label)
{
    m_p.setPen(QPen(Qt::white, 4));
    m_p.setBrush(m_accent);
    m_p.drawEllipse(centre, 30, 30);
    m_p.setPen(Qt::white);
    m_p.setFont(font(30, true));
    m_p.drawText(QRectF(centre.x() - 30, centre.y() - 30, 60, 60), Qt::AlignCenter, label);
}

void Poster::arrow(const QPointF &from, const QPointF &to)
{
    const QLineF line(from, to);
    m_p.setPen(QPen(m_accent, 6, Qt::SolidLine, Qt::RoundCap));
    m_p.drawLine(line);
    // The sign of dy is flipped because y grows downwards, and flipped back below. An arrow
    // pointing right has angle 0, and its rear corners lie about 19.8 behind the tip and 9.6 above
    // and below it. Equal end points also give angle 0, so the head points right.
    const double a = std::atan2(-line.dy(), line.dx());
    const QPointF left = to - QPointF(std::cos(a - 0.45) * 22, -std::sin(a - 0.45) * 22);
    const QPointF right = to - QPointF(std::cos(a + 0.45) * 22, -std::sin(a + 0.45) * 22);
    m_p.setPen(Qt::NoPen);
    m_p.setBrush(m_accent);
    m_p.drawPolygon(QPolygonF({ to, left, right }));
}

QImage Poster::finish()
{
    // The painter must let go of the image before it is handed out; drawing calls after this no
    // longer reach it.
    m_p.end();
    return m_image;
}

} // namespace demo
