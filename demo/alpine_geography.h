// The landscape of the demo map "Alpine Valley": one east-west valley with a
// lake, a side valley climbing north to a pass, a gorge leading south and a
// handful of peaks. The background painter, the overlay layers and the spot
// positions all take their coordinates from here, so markers sit on the
// features they describe.
#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QSize>
#include <QString>

#include <vector>

namespace demo {

struct Peak
{
    QString name;
    QPointF pos;
    double height; // metres the peak adds to the surrounding ridges
    double radius;
};

struct AlpinePlaces
{
    QPointF lakeView, lakesideMeadow, village, church, market, townHall, bakery, mill, junction;
    QPointF almHut, waterfall, spring, summit, ridge, cairn, panorama;
    QPointF skiStart, skiDepot, rescueHut, powderBowl, skiSummit, avalancheCone;
    QPointF westExit, eastExit, northPass, southGorge;
};

class AlpineGeography
{
public:
    static const AlpineGeography &instance();

    QSize size() const { return { 3000, 2000 }; }
    quint32 seed() const { return 20240611u; }

    double valleyY(double x) const; // the river's line along the main valley
    double northValleyX(double y) const; // the side valley towards the pass
    double gorgeX(double y) const; // the gorge towards the south
    double elevation(double x, double y) const;
    double water(double x, double y) const; // > 0 inside the lake

    const QPolygonF &lakeOutline() const { return m_lake; }
    QPointF lakeCentre() const { return m_lakeCentre; }
    const QPolygonF &river() const { return m_river; }
    const QPolygonF &mainRoad() const { return m_mainRoad; }
    const QPolygonF &northRoad() const { return m_northRoad; }
    const QPolygonF &southRoad() const { return m_southRoad; }
    const QPolygonF &northStream() const { return m_northStream; }
    const QPolygonF &hikeTrail() const { return m_hikeTrail; }
    const QPolygonF &summitRoute() const { return m_summitRoute; }
    const QPolygonF &skiTrack() const { return m_skiTrack; }
    const std::vector<Peak> &peaks() const { return m_peaks; }
    const AlpinePlaces &places() const { return m_places; }

    // The main road's y at x (the road bends around the lake's south shore).
    double roadY(double x) const;

private:
    AlpineGeography();
    double rawRoadY(double x) const;
    double mountainFactor(double x, double y, double riverY) const;
    double sideValleyNotch(double x, double y, double riverY) const;
    double peakRise(double x, double y) const;
    void traceLake();
    void layRoads();
    void layTrails();
    void placeSpots();

    std::vector<Peak> m_peaks;
    QPointF m_lakeCentre;
    QPointF m_lakeAxis; // unit vector along the lake's long axis
    QPolygonF m_lake, m_river, m_mainRoad, m_northRoad, m_southRoad, m_northStream;
    QPolygonF m_hikeTrail, m_summitRoute, m_skiTrack;
    AlpinePlaces m_places;
};

} // namespace demo
