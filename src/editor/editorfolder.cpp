/*
 * Chooses folders for the editor, checking that the data module exists before reading its map or
 * path.
 */
#include "editorfolder.h"

#include "model/dm.h"
#include "model/mapdocument.h"

#include <QCoreApplication>

QString EditorPictureFolder()
{
    if (DM && DM->FLoadedMap)
        return DM->FLoadedMap->LayersPath();
    return EditorProgramFolder();
}

QString EditorProgramFolder()
{
    return DM ? DM->FPrgPath : QCoreApplication::applicationDirPath();
}
