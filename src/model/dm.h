#pragma once

#include "prgconfig.h"

#include <QString>

#include <functional>

class TMapDocument;

// The notes editor behind TDM::ShowNotes: shows the note at FileNamePath
// modally and returns true when the user saved it.
using TNotesEditor = std::function<bool(const QString &FileNamePath)>;

// The data module: the one object created first at start. It fixes the
// program folder and holds the program settings; every part of the program
// that needs either reads the single instance, DM.
class TDM
{
public:
    // Fixes the program folder (without a trailing delimiter) and reads the
    // settings from its "config.xml". A settings problem is shown in the
    // application's error box and ends the reading at that step; the object
    // is usable in every case. The program passes the executable's folder,
    // tests a sandbox folder.
    explicit TDM(const QString &PrgPath);
    ~TDM();

    TDM(const TDM &) = delete;
    TDM &operator=(const TDM &) = delete;

    // The path of Name ("embgraph/arrow.png") inside the program folder, each
    // step found whatever its letter case on disk, as on Windows.
    QString PrgFile(const QString &Name) const;

    // Opens the notes editor on FileNamePath; true when the user saved the
    // note. An empty path, or no editor installed, shows nothing and gives
    // false.
    bool ShowNotes(const QString &FileNamePath) const;

    QString FPrgPath;
    TPrgConfig FPrgConfig;
    // The model holds no windows: the program installs its editor here.
    TNotesEditor FNotesEditor;
    // The loaded map while one is loaded, else null; the main window sets
    // it. Not owned.
    const TMapDocument *FLoadedMap = nullptr;

private:
    void DataModuleCreate();
};

// The single data module while one exists, else nullptr.
extern TDM *DM;
