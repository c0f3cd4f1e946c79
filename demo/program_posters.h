// The program-wide info pictures: "globalpics" (overview, legend, first
// steps) and the tips of the "help" folder.
#pragma once

#include <QImage>

namespace demo {

QImage demoMapsPoster();
QImage mapLegendPoster();
QImage gettingStartedPoster();
QImage layerGroupsTip();
QImage spotsTip();

} // namespace demo
