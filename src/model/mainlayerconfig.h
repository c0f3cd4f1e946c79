#pragma once

#include "writeservice.h"

#include <QStringList>

// Writing a main layer's "config.xml" as the main-layer dialog defines the
// main layer: its caption and its condition strings (read back by
// TGSLayer and TGSMainlayer).

// Writes Caption and one "condition" element per entry of Conditions, in
// order, into the "config.xml" of the folder LayerFolder, creating the
// folder (one level) when it is not there. An existing file keeps every
// other element: the PNG-layer list, the main-layer picture and whatever
// this program does not know; a missing "pnglayers" element is added
// empty. On failure the result holds the reason and nothing has changed:
// the old file stays as it was and a folder created for it is removed.
// Texts that XML 1.0 cannot hold are refused before anything is written.
TWriteResult WriteMainlayerConfig(const QString &LayerFolder, const QString &Caption, const QStringList &Conditions);
