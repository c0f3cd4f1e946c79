// The small XML files of the program folder and of a map: UTF-8 with an
// XML declaration naming "utf-8", indented.
#pragma once

#include "map_model.h"

#include <QByteArray>
#include <QStringList>

#include <utility>
#include <vector>

namespace demo {

QByteArray programConfigXml();
// The symbol library's settings: the full paths of the symbols picked last
// and the remembered sizes (symbol id, percent). The program only rewrites
// a file that exists, so the demo brings one.
QByteArray symbolLibraryXml(const QStringList &lastPicks, const std::vector<std::pair<QString, int>> &sizes);
QByteArray layerListXml(const MapDef &map);
QByteArray layerGroupXml(const GroupDef &group);
// `pictureRelPath`: the linked picture relative to the program folder, or "".
QByteArray mainLayerXml(const MainLayerDef &layer, const QString &pictureRelPath);

} // namespace demo
