#pragma once

#include <QColor>
#include <QString>

// The program settings, read from the "config" element of "config.xml" in
// the program folder. The file's "layereditor" element belongs to the layer
// editor and is neither read nor written here.
struct TPrgConfig
{
    // Name of the folder inside the program folder whose sub-folders are the
    // maps; used exactly as stored, blanks included.
    QString ActualMapFilder;
    int ShowMyLogo = 0;
    int timewarning = 0;
    // Fixed colours of the form colouring; black until the settings were read
    // without a problem.
    QColor Color_Panel { Qt::black };
    QColor Color_Label { Qt::black };
    // Zoom-gauge position of the map view's "Zoom-Pos" button. The view may
    // change it in memory; it is never written back.
    int presszoom = 0;
};

// Reads mapfolder, showmylogo, timewarning and presszoom, in this order, from
// the "config" child of the document element of FileNamePath into Config.
// Throws EKivoError at the first problem (file missing or malformed, element
// missing, a number that is not decimal); the fields read before it keep
// their new values, the others stay as they were.
void ReadPrgConfig(const QString &FileNamePath, TPrgConfig &Config);
