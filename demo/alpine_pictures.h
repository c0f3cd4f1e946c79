// The pictures of "Alpine Valley" that are not photos of a spot: its logo,
// the hut timetable and the elevation profile of the valley hike.
#pragma once

#include <QImage>

namespace demo::alpine {

QImage logo();
QImage hutTimetable();
QImage hikeProfile();

} // namespace demo::alpine
