#pragma once

#include "editor/editsessioncolors.h"
#include "editor/linestylesettings.h"
#include "editor/presetvalues.h"

#include <QByteArray>
#include <QStringList>

// The editor's drawing controls as plain values, for the preset tests. The
// number controls clamp as the window's controls do; the pattern list holds
// a few names, the first selected.
struct TFakeEditorControls
{
    TLineStyleSettings Style;
    TColorSlots Colors;
    QStringList PatternItems { QStringLiteral("hatch.bmp"), QStringLiteral("grass.bmp"), QStringLiteral("dots.bmp") };
    int PatternIndex = 0; // -1: no item selected

    // Every control of EditorPresetControls bound to the values above.
    TEditorPresetBindings Bindings();
};

// A "config.xml" with a map folder of three blanks and the given
// "layereditor" content, indented by two blanks per level.
QByteArray ConfigXml(const QByteArray &LayerEditorContent);
