#include "frame_mainimage32.h"
#include "image32.h"

#include "model/dm.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

float TFrame_MainImage32::ScaleOfPosition(int Position)
{
    return float(std::pow(10.0, Position * 0.01));
}

QString TFrame_MainImage32::ScaleText(float Scale)
{
    return QString::number(int(Scale * 100)) + QStringLiteral(" %");
}

void TFrame_MainImage32::ScaleBarChange()
{
    FScale = ScaleOfPosition(ScaleBar->value());
    Label_ActualScale->setText(ScaleText(FScale));
    ScaleBar->update();
    FImage32_Main->SetScale(FScale);
    SizeMapControl();
    // In memory only; the settings file keeps its value.
    if (SpeedButton_PressZoom->isChecked() && DM)
        DM->FPrgConfig.presszoom = ScaleBar->value();
}

void TFrame_MainImage32::Button_100PercentClick()
{
    ScaleBar->setValue(0);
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
        FPressZoomTag = ScaleBar->value();
        if (DM)
            ScaleBar->setValue(DM->FPrgConfig.presszoom);
    } else {
        ScaleBar->setValue(FPressZoomTag);
    }
}

// Without scroll bars the viewport is at its largest; a map that fits needs none.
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
    ScaleBar->setValue(Position);
}

// Ctrl with the wheel zooms by the gauge's single step per notch; the plain
// wheel is left to the scroll box.
bool TFrame_MainImage32::Image32_MainMouseWheel(QWheelEvent *Event)
{
    if (!(Event->modifiers() & Qt::ControlModifier))
        return false;
    FWheelRemainder += Event->angleDelta().y();
    const int Steps = FWheelRemainder / QWheelEvent::DefaultDeltasPerStep;
    FWheelRemainder -= Steps * QWheelEvent::DefaultDeltasPerStep;
    if (Steps != 0)
        ZoomAbout(Event->position(), Steps * ScaleBar->singleStep());
    Event->accept();
    return true;
}

// Changes the gauge by Steps and scrolls so that the map point under
// ControlPoint stays where it is in the viewport.
void TFrame_MainImage32::ZoomAbout(QPointF ControlPoint, int Steps)
{
    const int Position = std::clamp(ScaleBar->value() + Steps, ScaleBar->minimum(), ScaleBar->maximum());
    if (Position == ScaleBar->value())
        return;
    const QPointF InViewport = ControlPoint + FImage32_Main->pos();
    const QPointF MapPoint = ControlPoint / FImage32_Main->Scale();
    ScaleBar->setValue(Position);
    const QPointF Scroll = MapPoint * FImage32_Main->Scale() - InViewport;
    ScrollBox_MainImage->horizontalScrollBar()->setValue(int(std::lround(Scroll.x())));
    ScrollBox_MainImage->verticalScrollBar()->setValue(int(std::lround(Scroll.y())));
}
