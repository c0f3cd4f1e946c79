#pragma once

#include <QString>
#include <QStringList>

class TBitmap32;

// The fill patterns of the "Pattern" line style: the "*.bmp" files of the
// folder "pattern" in the program folder.

// ProgramFolder's "pattern" folder.
QString PatternFolder(const QString &ProgramFolder);

// The bare names of the pattern files, in the order of the folder listing
// (ListFiles); empty when the folder does not exist.
QStringList PatternNames(const QString &ProgramFolder);

enum class TPatternLoad {
    NotThere, // no pattern folder, or no file of that plain name in it: nothing changed
    Loaded,
    Failed, // the file did not load: the picture is now empty
};

// Loads the pattern file Name of ProgramFolder's pattern folder into Picture.
TPatternLoad LoadPattern(const QString &ProgramFolder, const QString &Name, TBitmap32 &Picture);

// Loads the picture file File into Picture, its own alpha kept; the reason
// when it cannot be read, Picture then unchanged.
QString LoadPatternFile(const QString &File, TBitmap32 &Picture);
