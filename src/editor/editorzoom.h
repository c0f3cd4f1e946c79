#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>

// The scales the editor's picture is shown at, view pixels per image pixel,
// from 10 % to 800 %: whole percentages about a quarter apart, 100 % among
// them.
constexpr double MinEditorScale = 0.1;
constexpr double MaxEditorScale = 8;

// The scale Steps steps above Scale (below it for a negative Steps), held
// within the range. A scale between two steps goes to the next one in the
// direction asked; no steps give the step at or above Scale.
double ZoomedScale(double Scale, int Steps);

// The scale as its label shows it, "100%".
QString ZoomText(double Scale);

// The scroll position that keeps the image point under Pointer (a position
// in the scroll box's viewport, the picture scrolled by Scroll) under it
// when the scale changes from OldScale to NewScale.
QPoint AnchoredScroll(QPoint Scroll, QPointF Pointer, double OldScale, double NewScale);
