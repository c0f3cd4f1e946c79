// Background and PNG layers of the small demo map "Lake Shore".
#pragma once

#include <QImage>

class QPainter;

namespace demo::lakeshore {

QImage background();

void beaches(QPainter &p);
void swimmingBuoys(QPainter &p);
void sailingArea(QPainter &p);
void harbourPier(QPainter &p);
void shorePathLine(QPainter &p);
void benches(QPainter &p);
void harbourWalk(QPainter &p);
void harbourWalkLabels(QPainter &p);
void allPaths(QPainter &p);
void pathNames(QPainter &p);

} // namespace demo::lakeshore
