#include "frame_mainimage32.h"
#include "image32.h"

#include <QLabel>
#include <QSlider>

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
}

void TFrame_MainImage32::Button_100PercentClick()
{
    ScaleBar->setValue(0);
}

// The map control spans the magnified map, so that the scroll box scrolls
// over all of it; sizes are rounded to the nearest integer, ties to even.
void TFrame_MainImage32::SizeMapControl()
{
    const double Scale = FScale;
    FImage32_Main->resize(
        int(std::nearbyint(Scale * FOrgImageSize.x())), int(std::nearbyint(Scale * FOrgImageSize.y())));
}
