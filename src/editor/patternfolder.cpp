/*
 * Finds the "*.bmp" patterns in the program folder's pattern directory and reads one into a bitmap
 * by its bare name. An empty error text from LoadPatternFile means success, which LoadPattern
 * turns into its three-way result.
 */
#include "patternfolder.h"

#include "model/bitmap32.h"
#include "model/fileutils.h"
#include "model/picturereader.h"
#include "model/typedname.h"

#include <QFileInfo>

QString PatternFolder(const QString &ProgramFolder)
{
    return ProgramFolder + QStringLiteral("/pattern");
}

QStringList PatternNames(const QString &ProgramFolder)
{
    QStringList Names;
    ListFiles(PatternFolder(ProgramFolder), QStringLiteral("*.bmp"), Names, lfmName);
    return Names;
}

TPatternLoad LoadPattern(const QString &ProgramFolder, const QString &Name, TBitmap32 &Picture)
{
    const QString File = PatternFolder(ProgramFolder) + QLatin1Char('/') + Name;
    if (!PlainNameRefusal(Name).isEmpty() || !QFileInfo(File).isFile())
        return TPatternLoad::NotThere;
    if (!LoadPatternFile(File, Picture).isEmpty()) {
        // LoadPatternFile leaves Picture alone when it fails, so the pattern loaded before has to
        // be dropped here.
        Picture = TBitmap32();
        return TPatternLoad::Failed;
    }
    return TPatternLoad::Loaded;
}

QString LoadPatternFile(const QString &File, TBitmap32 &Picture)
{
    TPicture Read = ReadPicture(File, TPictureKind::MapPicture);
    if (!Read.Ok())
        return Read.Error;
    Picture.Assign(std::move(Read.Image));
    return {};
}
