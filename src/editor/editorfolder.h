#pragma once

#include <QString>

// The folder the editor's file dialogs (PNG layer, JPEG picture) start in:
// the loaded map's "layers" folder, or the program folder while no map is
// loaded (before the first load, or after a failed one).
QString EditorPictureFolder();

// The program folder: the data module's, else the executable's.
QString EditorProgramFolder();
