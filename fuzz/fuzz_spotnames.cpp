// Names that carry positions: picture-group folders and quick-spot files
// "x-y@Caption", embedded-graphic markers "graphic@x-y" and the coordinate
// texts "x-y" of the compass clicks. Each line of the input is one name.
// The names are parsed as spots, renamed as the frame commands rename them
// (which must keep the position and never invent one), and laid out as the
// entries of a main layer's folder, which is then loaded and drawn.

#include "common/fuzzsupport.h"

#include "model/bitmap32.h"
#include "model/dm.h"
#include "model/fileutils.h"
#include "model/gsmainlayer.h"
#include "model/loaderrorlist.h"
#include "model/xyspot.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

constexpr int MaxNames = 8;
constexpr int MaxNameLength = 60;
const TRect MapSize { 0, 0, 64, 48 };

// A name that can be a file name: no delimiter, no NUL, not too long for
// the file system, neither "." nor "..".
QString FileName(const QString &Line)
{
    QString Name = Line.left(MaxNameLength);
    Name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QChar(0), QLatin1Char('_'));
    return Name == QLatin1String(".") || Name == QLatin1String("..") ? QString() : Name;
}

QByteArray PngBytes(int Width, int Height)
{
    QImage Image(Width, Height, QImage::Format_ARGB32);
    Image.fill(QColor(200, 30, 30, 160));
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, "PNG");
    return Bytes;
}

// Renaming keeps a parsed position and turns no unparsed one into a position.
void CheckRenaming(const TXYSpot &Spot, const TXYSpot &Renamed)
{
    FuzzCheck(Renamed.IsValid() == Spot.IsValid(), "renaming a spot changed whether it has a position");
    FuzzCheck(Renamed.PosX() == Spot.PosX() && Renamed.PosY() == Spot.PosY(), "renaming a spot moved it");
    FuzzCheck(WholeCaption(Renamed) == QLatin1String("renamed"), "a renamed spot lost its new caption");
}

void ParseAsSpots(const QString &Name)
{
    int X = 0, Y = 0;
    GetXYCoordinates(Name, X, Y);
    const QString Folder = QStringLiteral("/nowhere/pictures/");
    const TPictureGroup Group(Folder + Name);
    WholeCaption(Group);
    // A folder's name loses its extension before it is parsed, so a dot in
    // the text before the "@" may give a position after a rename that takes
    // the dot out of the caption: such names are only renamed.
    const TPictureGroup Renamed(Folder + SpotNameWithCaption(Group, QStringLiteral("renamed")));
    if (!LastPathComponent(Folder + Name).section(QLatin1Char('@'), 0, 0).contains(QLatin1Char('.')))
        CheckRenaming(Group, Renamed);
    const TQuickSpotPicture Quick(Folder + Name + QStringLiteral(".jpg"), false);
    WholeCaption(Quick);
    CheckRenaming(Quick,
        TQuickSpotPicture(
            Folder + SpotNameWithCaption(Quick, QStringLiteral("renamed")) + QStringLiteral(".jpg"), false));
}

// The main layer's folder with one embedded-graphic marker, one quick spot
// without picture and one picture group per name.
void LayOut(const QString &Mainlayer, const QStringList &Names)
{
    for (const QString &Sub : { QStringLiteral("embgraph"), QStringLiteral("quickspot"), QStringLiteral("pictures") })
        QDir(Mainlayer + QLatin1Char('/') + Sub).removeRecursively();
    for (const QString &Name : Names) {
        PutFile(ScratchPath(QStringLiteral("layer/embgraph/") + Name), {});
        PutFile(ScratchPath(QStringLiteral("layer/quickspot/") + Name), {});
        QDir().mkpath(Mainlayer + QStringLiteral("/pictures/") + Name);
    }
}

void LoadAndDraw(const QString &Mainlayer)
{
    QStringList Errors;
    SetLoadErrorList(&Errors);
    const TGSMainlayer Layer(Mainlayer, MapSize);
    TBitmap32 Bitmap(MapSize.Width(), MapSize.Height());
    Layer.DrawToLayer_EmbeddedGraphs(Bitmap);
    Layer.DrawToLayer_PicturePoints(Bitmap);
    Layer.DrawToLayer_QuickSpots(Bitmap);
    Layer.DrawToLayer_DescribeStuff(Bitmap);
    SetLoadErrorList(nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    static const QString Program = [] {
        PutFile(ScratchPath(QStringLiteral("program/embgraph/g.png")), PngBytes(9, 7));
        PutFile(ScratchPath(QStringLiteral("program/embgraph/wide.png")), PngBytes(300, 2));
        return QFileInfo(ScratchPath(QStringLiteral("program/config.xml"))).path();
    }();
    static const QString Mainlayer = QFileInfo(ScratchPath(QStringLiteral("layer/config.xml"))).path();
    static const TDM DataModule(Program);
    QStringList Names;
    for (const QString &Line : QString::fromUtf8(FuzzBytes(Data, Size)).split(QLatin1Char('\n'))) {
        ParseAsSpots(Line);
        const QString Name = FileName(Line);
        if (!Name.isEmpty() && !Names.contains(Name) && Names.size() < MaxNames)
            Names.append(Name);
    }
    LayOut(Mainlayer, Names);
    LoadAndDraw(Mainlayer);
    return 0;
}
