/*
 * Steps the picture's scale through a fixed table and works out the scroll position that fits a
 * new scale.
 */
#include "editorzoom.h"

#include <algorithm>
#include <array>

namespace {

// Must stay in ascending order for the binary searches.
constexpr std::array<int, 18> StepPercents { 10, 13, 16, 20, 25, 33, 40, 50, 67, 80, 100, 125, 160, 200, 300, 400, 600,
    800 };

double ScaleOf(int Percent)
{
    return Percent / 100.0;
}

} // namespace

double ZoomedScale(double Scale, int Steps)
{
    const int Percent = qRound(Scale * 100);
    const auto Above = std::upper_bound(StepPercents.begin(), StepPercents.end(), Percent);
    const auto Below = std::lower_bound(StepPercents.begin(), StepPercents.end(), Percent);
    const int Last = int(StepPercents.size()) - 1;
    // From 90 %, one step up finds 100 and one down finds 80. From 100 %, a table value itself,
    // they give 125 and 80.
    const int Index
        = Steps > 0 ? int(Above - StepPercents.begin()) + Steps - 1 : int(Below - StepPercents.begin()) + Steps;
    return ScaleOf(StepPercents.at(std::clamp(Index, 0, Last)));
}

QString ZoomText(double Scale)
{
    return QString::number(qRound(Scale * 100)) + QLatin1Char('%');
}

// View pixel x shows the image from (x + 0.5) / Scale on; the picture lies
// at minus the scroll position in the viewport.
QPoint AnchoredScroll(QPoint Scroll, QPointF Pointer, double OldScale, double NewScale)
{
    // With no scroll and the pointer at 100, going from scale 1 to 2 gives image point 100.5, view
    // position 200.5 and a scroll of 101.
    const QPointF Image = (Pointer + QPointF(Scroll) + QPointF(0.5, 0.5)) / OldScale;
    const QPointF Shown = Image * NewScale - QPointF(0.5, 0.5);
    return (Shown - Pointer).toPoint();
}
