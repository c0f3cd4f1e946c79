// Plausible camera pictures for the demo spots: sky, clouds, mountain ranges
// and a foreground that matches the place, with the caption and a date
// imprint in the corners the way cameras print them.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace demo {

enum class Scene { Valley, Lake, Summit, Village, Waterfall, Forest, Road, Hut, Ski };
enum class Season { Summer, Autumn, Winter };

struct PhotoPlan
{
    Scene scene = Scene::Valley;
    Season season = Season::Summer;
    quint32 seed = 1;
    QString caption;
    QString stamp; // date and time imprint
    QSize size { 2400, 1600 };
};

QImage paintPhoto(const PhotoPlan &plan);

// A date and time imprint for the season, derived from the seed.
QString photoStamp(Season season, quint32 seed);

} // namespace demo
