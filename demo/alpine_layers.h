// The PNG layers of "Alpine Valley", one painter per layer; each draws onto
// a transparent picture of the map's size.
#pragma once

class QPainter;

namespace demo::alpine {

// group Seasons
void flowerMeadows(QPainter &p);
void openHuts(QPainter &p);
void larchColours(QPainter &p);
void harvestEvents(QPainter &p);
void snowCover(QPainter &p);
void skiLifts(QPainter &p);

// group Routes
void hikeTrail(QPainter &p);
void hikeWaypoints(QPainter &p);
void hikeTimings(QPainter &p);
void summitRoute(QPainter &p);
void summitLabels(QPainter &p);
void skiTrack(QPainter &p);
void skiDescent(QPainter &p);
void scenicDrive(QPainter &p);
void scenicStops(QPainter &p);

// group Points
void hutMarkers(QPainter &p);
void hutNames(QPainter &p);
void viewCones(QPainter &p);
void viewLabels(QPainter &p);
void rescuePoints(QPainter &p);
void emergencyNumbers(QPainter &p);
void villageSights(QPainter &p);
void marketDay(QPainter &p);

// group Hazards
void avalancheZones(QPainter &p);
void avalancheSigns(QPainter &p);
void rockfallZones(QPainter &p);
void rockfallSigns(QPainter &p);
void safeValleyFloor(QPainter &p);
void noHazardsNote(QPainter &p);

} // namespace demo::alpine
