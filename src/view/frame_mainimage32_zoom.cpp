#include "frame_mainimage32.h"
#include "image32.h"

#include "model/dm.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

// Zooming keeps the map point at the middle of the view where it is (the
// wheel: the point under the mouse), within the gauge's range of 10 % to
// 158 %; a linked split view follows. The gauge shows the nearest of its
// positions to the zoom in use.

namespace {

// One notch of the wheel zooms by this factor, in or out.
constexpr double WheelZoomFactor = 1.1;

// Scroll bars that a new size of the map control adds or removes resize the
// viewport only when the pending layout requests are handled; they are
// handled now, so that the viewport has its final size.
void SettleLayouts()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void CentreScrollBar(QScrollBar *Bar)
{
    Bar->setValue((Bar->minimum() + Bar->maximum()) / 2);
}

} // namespace

float TFrame_MainImage32::ScaleOfPosition(int Position)
{
    return float(std::pow(10.0, Position * 0.01));
}

int TFrame_MainImage32::PositionOfScale(float Scale)
{
    return int(std::lround(std::log10(double(Scale)) * 100.0));
}

QString TFrame_MainImage32::ScaleText(float Scale)
{
    return QString::number(int(Scale * 100)) + QStringLiteral(" %");
}

void TFrame_MainImage32::ScaleBarChange()
{
    ApplyZoom(ScaleOfPosition(ScaleBar->value()), std::nullopt);
}

void TFrame_MainImage32::Button_100PercentClick()
{
    ZoomTo(1.0f);
}

void TFrame_MainImage32::ZoomTo(float Scale, std::optional<QPointF> ViewportPoint)
{
    {
        const QSignalBlocker Blocker(ScaleBar);
        ScaleBar->setValue(PositionOfScale(Scale));
    }
    ApplyZoom(Scale, ViewportPoint);
}

// Anchor is a point of the scroll box's viewport, the viewport's middle
// when none: the map point there before is there after.
void TFrame_MainImage32::ApplyZoom(float Scale, std::optional<QPointF> Anchor)
{
    const QPointF Before = Anchor.value_or(ViewportCentre());
    const QPointF MapPoint = (Before - FImage32_Main->pos()) / FImage32_Main->Scale();
    FScale = Scale;
    Label_ActualScale->setText(ScaleText(FScale));
    ScaleBar->update();
    FImage32_Main->SetScale(FScale);
    SizeMapControl();
    SizeSplitViewControl();
    // In memory only; the settings file keeps its value.
    if (SpeedButton_PressZoom->isChecked() && DM)
        DM->FPrgConfig.presszoom = ScaleBar->value();
    SettleLayouts();
    const QPointF Scroll = MapPoint * FScale - Anchor.value_or(ViewportCentre());
    ScrollBox_MainImage->horizontalScrollBar()->setValue(int(std::lround(Scroll.x())));
    ScrollBox_MainImage->verticalScrollBar()->setValue(int(std::lround(Scroll.y())));
    PosSyncWhenLinked();
}

QPointF TFrame_MainImage32::ViewportCentre() const
{
    const QSize Viewport = ScrollBox_MainImage->viewport()->size();
    return QPointF(Viewport.width() / 2.0, Viewport.height() / 2.0);
}

// The middle of the map at the middle of the view, as far as the map reaches.
void TFrame_MainImage32::CentreMap()
{
    SettleLayouts();
    CentreScrollBar(ScrollBox_MainImage->horizontalScrollBar());
    CentreScrollBar(ScrollBox_MainImage->verticalScrollBar());
}

// The map control spans the magnified map, so that the scroll box scrolls
// over all of it; sizes are rounded to the nearest integer, ties to even.
void TFrame_MainImage32::SizeMapControl()
{
    FImage32_Main->resize(MapControlSize(FScale));
}

QSize TFrame_MainImage32::MapControlSize(double Scale) const
{
    return QSize(int(std::nearbyint(Scale * FOrgImageSize.x())), int(std::nearbyint(Scale * FOrgImageSize.y())));
}

// Pressed, it jumps to the remembered zoom; released, back to where it was.
void TFrame_MainImage32::SpeedButton_PressZoomClick()
{
    if (SpeedButton_PressZoom->isChecked()) {
        FPressZoomScale = FScale;
        if (DM)
            ZoomTo(ScaleOfPosition(DM->FPrgConfig.presszoom));
    } else {
        ZoomTo(FPressZoomScale);
    }
}

// The largest gauge position at which the whole map fits the scroll box,
// the map in the middle. Without scroll bars the viewport is at its
// largest; a map that fits needs none.
void TFrame_MainImage32::Button_FitClick()
{
    const QSize Room = ScrollBox_MainImage->maximumViewportSize();
    int Position = ScaleBar->maximum();
    while (Position > ScaleBar->minimum()) {
        const QSize Size = MapControlSize(ScaleOfPosition(Position));
        if (Size.width() <= Room.width() && Size.height() <= Room.height())
            break;
        --Position;
    }
    ZoomTo(ScaleOfPosition(Position));
    CentreMap();
}

// Ctrl with the wheel zooms by a constant factor per notch about the point
// under the mouse; parts of a notch zoom by the same part of the factor.
// The plain wheel is left to the scroll box.
bool TFrame_MainImage32::Image32_MainMouseWheel(QWheelEvent *Event)
{
    if (!(Event->modifiers() & Qt::ControlModifier))
        return false;
    const double Notches = Event->angleDelta().y() / double(QWheelEvent::DefaultDeltasPerStep);
    const float Scale = std::clamp(float(FScale * std::pow(WheelZoomFactor, Notches)),
        ScaleOfPosition(ScaleBar->minimum()), ScaleOfPosition(ScaleBar->maximum()));
    if (Scale != FScale)
        ZoomTo(Scale, Event->position() + FImage32_Main->pos());
    Event->accept();
    return true;
}
