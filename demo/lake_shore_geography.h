// The landscape of the small demo map "Lake Shore": a lake filling the
// south-east, wooded hills to the north-west, a harbour village and a beach.
#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QSize>

namespace demo {

class LakeShoreGeography
{
public:
    static const LakeShoreGeography &instance();

    QSize size() const { return { 1200, 800 }; }
    quint32 seed() const { return 7011u; }
    double metresPerPixel() const { return 5.0; }

    double elevation(double x, double y) const;
    double water(double x, double y) const;

    const QPolygonF &shore() const { return m_shore; }
    QPolygonF shorePath(double distance) const; // the shore, `distance` pixels inland
    const QPolygonF &road() const { return m_road; }
    QPointF lakeCentre() const { return { 820, 640 }; }
    QPointF harbour() const { return m_harbour; }
    QPointF beach() const { return m_beach; }

private:
    LakeShoreGeography();
    QPointF shorePoint(double degrees) const;

    QPolygonF m_shore, m_road;
    QPointF m_harbour, m_beach;
};

} // namespace demo
