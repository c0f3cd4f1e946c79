#pragma once

#include "freenotice.h"

#include <QString>
#include <QStringList>

// Spots are positions on the map named by the folder or file that carries
// them. A picture-group folder or quick-spot file is named "x-y@Caption"
// (a quick spot with a picture adds ".jpg"); an embedded-graphic marker is
// named "graphic@x-y". Coordinates are map pixels; -1 marks a missing one.

// What kind of spot the position chooser and the frame commands place.
enum class TXYSpotType {
    xyspt_PictureGroup,
    xyspt_QuickSpotPicture,
    xyspt_EmbeddedGraphics,
    xyspt_Other,
    xyspt_Crosshair
};

// Parses coordinate text "x-y" (decimal, split at the first "-", each part
// with an optional sign, so "5--10" is (5, -10)). Without any "-" it returns
// false silently; with a "-" but numbers that do not parse it shows
// "Error Get XYCoordinates of 'Text'" (a load message, see loadmessages.h)
// and returns false. X and Y are -1
// whenever it returns false.
bool GetXYCoordinates(const QString &Text, int &X, int &Y);

// A spot parsed from a full folder or file path.
class TXYSpot
{
public:
    explicit TXYSpot(const QString &SpotNameDirOrFile);
    virtual ~TXYSpot() = default;

    const QString &Caption() const { return FCaption; }
    const QString &FileOrDirNamePath() const { return FFileOrDirNamePath; }
    int PosX() const { return FCoordX; }
    int PosY() const { return FCoordY; }
    bool IsValid() const { return FisValid; }
    bool NoPicture() const { return FNoPicture; }

    // "x/y", such as "120/340"; "-1/-1" for an invalid spot.
    QString GetXYInfo() const;
    // Called while the spot is freed.
    const TFreeNotice &FreeNotice() const { return FFreeNotice; }

protected:
    bool FNoPicture = false;

private:
    QString FCaption;
    QString FFileOrDirNamePath;
    int FCoordX = -1;
    int FCoordY = -1;
    bool FisValid = true;
    TFreeNotice FFreeNotice;
};

// The whole text after the first "@" of the spot's folder or file name,
// without a file's extension: "120-340@St. Mary" gives "St. Mary" where
// Caption stops at the dot. The whole name when it has no "@".
QString WholeCaption(const TXYSpot &Spot);

// The spot's name with Caption after the "@": its position as x-y, or, for
// a spot whose position does not parse, the text its name has before the
// first "@" (the whole name when it has none), so that renaming a spot
// never invents a position. Without the extension of a file.
QString SpotNameWithCaption(const TXYSpot &Spot, const QString &Caption);

// A folder of JPEG pictures pinned to a map position.
class TPictureGroup : public TXYSpot
{
public:
    explicit TPictureGroup(const QString &PictureDir);

    int PicCount() const { return int(FPicList.size()); }
    // Full path of picture Index (0-based).
    const QString &GetPic(int Index) const { return FPicList.at(Index); }
    const QStringList &PicList() const { return FPicList; }

    // Lists the folder's "*.jpg" entries again, in listing order.
    void ScanForJpgFiles();

private:
    QStringList FPicList;
};

// A single file pinned to a map position: a JPEG shown at once, or an
// empty file without extension that only marks the place.
class TQuickSpotPicture : public TXYSpot
{
public:
    TQuickSpotPicture(const QString &JPEGFileNamePath, bool HasNoPicture);
};
