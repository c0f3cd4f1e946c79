#pragma once

#include <QRgb>
#include <QString>

#include <array>

// The layer editor's settings, kept in the "settings" element of the
// "layereditor" section of the program's "config.xml":
//
//   <settings>
//     <defsize1>7</defsize1> ... <defsize3>30</defsize3>   pen sizes of the quick buttons
//     <defcol1>clBlack</defcol1> <defcol2>$00FF0000</defcol2>   default colours (colour texts)

// A quick pen-size button: its caption and the size it sets (which the pen
// size control clamps to its range).
struct TQuickSize
{
    QString Caption;
    int Size = 0;
};

struct TEditorSettings
{
    // Buttons without their setting keep their caption and hold the size 0.
    std::array<TQuickSize, 3> QuickSizes { { { QStringLiteral("7"), 0 }, { QStringLiteral("20"), 0 },
        { QStringLiteral("30"), 0 } } };
    // Default colours of slots 1 and 2; 0 when not set.
    QRgb DefCol1 = 0;
    QRgb DefCol2 = 0;
};

// Reads the settings from ConfigFileNamePath. A quick size takes the text
// as its caption and the integer it holds as its size. Throws EKivoError when
// the file or its "layereditor" element is missing, or when a size or a
// colour cannot be read; the editor then does not open.
TEditorSettings LoadEditorSettings(const QString &ConfigFileNamePath);
