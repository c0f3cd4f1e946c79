// A tiny layout kit for the info pictures (overviews, legends, tips): a
// title band, text blocks, cards, numbered badges and arrows.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace demo {

class Poster
{
public:
    Poster(QSize size, const QColor &accent);

    QPainter &painter() { return m_p; }
    QRectF body() const; // the area below the title band

    void header(const QString &title, const QString &subtitle);
    void text(const QRectF &box, const QString &text, int pixelSize, bool bold = false,
        int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    void card(const QRectF &box, const QString &title, const QString &text);
    void badge(const QPointF &centre, const QString &label);
    void arrow(const QPointF &from, const QPointF &to);
    QImage finish();

private:
    QImage m_image;
    QPainter m_p;
    QColor m_accent;
};

} // namespace demo
