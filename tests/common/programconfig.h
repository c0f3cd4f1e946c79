#pragma once

#include <QByteArray>
#include <QString>

class TSandbox;

// The program folder's "config.xml" in Sandbox, with a map folder "maps"
// and LayerEditor as the layer editor's section; the editor does not open
// without one. Returns the file's path.
QString WriteProgramConfig(const TSandbox &Sandbox, const QByteArray &LayerEditor = "<layereditor/>");
