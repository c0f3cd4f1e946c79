/*
 * Reads a map position and a caption out of a folder or file name, and puts such names together
 * again. The TXYSpot constructor parses the name once and keeps the result, with IsValid telling
 * whether the position parsed. WholeCaption and SpotNameWithCaption go back to the stored path
 * instead, because they treat folders and files differently and the base constructor cannot tell
 * which it was given.
 */
#include "xyspot.h"

#include "fileutils.h"
#include "loadmessages.h"
#include "textutils.h"

namespace {

// The last path component without its extension, the extension starting at
// the component's last "." (folders included: "120-340@St. Mary" gives
// "120-340@St").
QString NameWithoutExtension(const QString &Path)
{
    const QString Name = LastPathComponent(Path);
    const qsizetype Dot = Name.lastIndexOf(QLatin1Char('.'));
    return Dot < 0 ? Name : Name.left(Dot);
}

} // namespace

bool GetXYCoordinates(const QString &Text, int &X, int &Y)
{
    X = -1;
    Y = -1;
    const qsizetype Dash = Text.indexOf(QLatin1Char('-'));
    if (Dash < 0)
        return false;
    const std::optional<int> PX = ParseDecimalInt(QStringView(Text).left(Dash));
    const std::optional<int> PY = ParseDecimalInt(QStringView(Text).mid(Dash + 1));
    // X and Y are set only when both halves parse, so "120-abc" leaves -1 in both and not 120 in
    // X.
    if (!PX || !PY) {
        ShowLoadMessage(QStringLiteral("Error Get XYCoordinates of ") + QuotedStr(Text));
        return false;
    }
    X = *PX;
    Y = *PY;
    return true;
}

TXYSpot::TXYSpot(const QString &SpotNameDirOrFile)
    : FFileOrDirNamePath(SpotNameDirOrFile)
{
    const QString Name = NameWithoutExtension(SpotNameDirOrFile);
    const qsizetype At = Name.indexOf(QLatin1Char('@'));
    // Without an "@" the whole name serves twice: "120-340.jpg" gets the caption "120-340" and the
    // position (120, 340).
    FCaption = At < 0 ? Name : Name.mid(At + 1);
    const QString CoordText = At < 0 ? Name : Name.left(At);
    FisValid = GetXYCoordinates(CoordText, FCoordX, FCoordY);
}

QString TXYSpot::GetXYInfo() const
{
    return QString::number(FCoordX) + QLatin1Char('/') + QString::number(FCoordY);
}

namespace {

// A folder's name is taken whole, a file's without its extension.
QString SpotName(const TXYSpot &Spot)
{
    // The cast gives null for a spot that is not a picture group, which selects the file rule.
    return dynamic_cast<const TPictureGroup *>(&Spot) ? LastPathComponent(Spot.FileOrDirNamePath())
                                                      : NameWithoutExtension(Spot.FileOrDirNamePath());
}

} // namespace

QString WholeCaption(const TXYSpot &Spot)
{
    const QString Name = SpotName(Spot);
    const qsizetype At = Name.indexOf(QLatin1Char('@'));
    return At < 0 ? Name : Name.mid(At + 1);
}

QString SpotNameWithCaption(const TXYSpot &Spot, const QString &Caption)
{
    const QString Position = Spot.IsValid()
        ? QString::number(Spot.PosX()) + QLatin1Char('-') + QString::number(Spot.PosY())
        : SpotName(Spot).section(QLatin1Char('@'), 0, 0);
    return Position + QLatin1Char('@') + Caption;
}

TPictureGroup::TPictureGroup(const QString &PictureDir)
    : TXYSpot(PictureDir)
{
    ScanForJpgFiles();
}

void TPictureGroup::ScanForJpgFiles()
{
    ListFiles(FileOrDirNamePath(), QStringLiteral("*.jpg"), FPicList, lfmFullPath);
}

TQuickSpotPicture::TQuickSpotPicture(const QString &JPEGFileNamePath, bool HasNoPicture)
    : TXYSpot(JPEGFileNamePath)
{
    // Assigned in the body because a member of the base class cannot stand in this constructor's
    // initializer list.
    FNoPicture = HasNoPicture;
}
