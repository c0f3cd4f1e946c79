// The small XML files of the program folder and of a map: UTF-8 with an
// XML declaration naming "utf-8", indented.
#pragma once

#include "map_model.h"

#include <QByteArray>

namespace demo {

QByteArray programConfigXml();
// The symbol library's settings, empty: the program only fills a file that exists.
QByteArray symbolLibraryXml();
QByteArray layerListXml(const MapDef &map);
QByteArray layerGroupXml(const GroupDef &group);
// `pictureRelPath`: the linked picture relative to the program folder, or "".
QByteArray mainLayerXml(const MainLayerDef &layer, const QString &pictureRelPath);

} // namespace demo
