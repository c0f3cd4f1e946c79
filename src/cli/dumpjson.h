#pragma once

#include <QJsonObject>
#include <QStringList>

class TLoadedMap;

// The document that "dump" prints: the map record, every layer group in
// chain order with its main layers in caption order, the drawing order, the
// global map layer group, the actual condition, the compass click
// positions, the error list of loading and the texts of the message boxes
// that loading and selecting would have shown (Messages). Lists that come
// from folder listings keep the listing order.
QJsonObject DumpJson(const TLoadedMap &Loaded, const QStringList &Messages);
