#include "render_map.h"

#include "photograph.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace RenderMap {
namespace {

QString GroupName(int Group)
{
    return QStringLiteral("G%1").arg(Group, 2, 10, QLatin1Char('0'));
}

void WriteText(const QString &Path, const QByteArray &Text)
{
    QDir().mkpath(QFileInfo(Path).path());
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly) || File.write(Text) != Text.size())
        qFatal("cannot write %s", qPrintable(Path));
}

void SaveImage(const QImage &Image, const QString &Path, const char *Format, int Quality = -1)
{
    QDir().mkpath(QFileInfo(Path).path());
    if (!Image.save(Path, Format, Quality))
        qFatal("cannot write %s", qPrintable(Path));
}

QImage Background()
{
    return Photograph(Width, Height, { QColor(120, 150, 110), QColor(170, 150, 100), 900, 40, 300, 40, 24, 7 });
}

// A transparent layer with a trail, a few labels and symbols of one group;
// Variant 1 is the group's second main layer, as busy but drawn elsewhere.
QImage Overlay(int Group, int Variant)
{
    QImage Image(Width, Height, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator Random(100 + Group + 1000 * Variant);
    const QColor Colour = QColor::fromHsv((36 * Group + 18 * Variant) % 360, 220, 200);
    QPainterPath Trail(QPointF(Random.bounded(Width), Random.bounded(Height)));
    for (int I = 0; I < 12; ++I)
        Trail.lineTo(Random.bounded(Width), Random.bounded(Height));
    Painter.setPen(QPen(Colour, 14, Qt::DashLine, Qt::FlatCap, Qt::BevelJoin));
    Painter.drawPath(Trail);
    Painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 40, QFont::Bold));
    for (int I = 0; I < 12; ++I) {
        const QPoint At(Random.bounded(Width - 400), 60 + Random.bounded(Height - 120));
        Painter.setBrush(Colour);
        Painter.setPen(QPen(Qt::white, 4));
        Painter.drawEllipse(At, 30, 30);
        Painter.setPen(Colour.darker());
        Painter.drawText(At + QPoint(45, 15), QStringLiteral("Place %1-%2").arg(Group).arg(I));
    }
    return Image;
}

QString GroupList()
{
    QString Xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<layers><linked_layergroups>");
    for (int Group = 0; Group < GroupCount; ++Group)
        Xml += QStringLiteral("<g draworder=\"%1\">%2</g>").arg(Group).arg(GroupName(Group));
    return Xml + QStringLiteral("</linked_layergroups></layers>\n");
}

QString MainlayerPath(const QString &Map, int Group, int Variant)
{
    return Map + QStringLiteral("/layers/") + GroupName(Group)
        + (Variant == 0 ? QStringLiteral("/M") : QStringLiteral("/N"));
}

void WriteMainlayer(const QString &Map, int Group, int Variant)
{
    const QString Path = MainlayerPath(Map, Group, Variant);
    const QString Condition = Group == 0 ? QString() : QStringLiteral("<condition>none</condition>");
    const QString Caption
        = QStringLiteral("Layer %1").arg(Group) + (Variant == 0 ? QString() : QStringLiteral(" second"));
    WriteText(Path + QStringLiteral("/config.xml"),
        QStringLiteral("<gslayer><caption>%1</caption><conditions>%2</conditions>"
                       "<pnglayers><pnglayer>overlay</pnglayer></pnglayers></gslayer>")
            .arg(Caption, Condition)
            .toUtf8());
    SaveImage(Overlay(Group, Variant), Path + QStringLiteral("/overlay.png"), "png");
    for (int Spot = 0; Spot < 2; ++Spot) {
        const QPoint At(300 + 350 * Group, 400 + 1200 * Spot);
        QDir().mkpath(Path + QStringLiteral("/pictures/%1-%2@Spot %3").arg(At.x()).arg(At.y()).arg(Spot));
        WriteText(Path + QStringLiteral("/quickspot/%1-%2@Quick %3").arg(At.x() + 80).arg(At.y() + 300).arg(Spot), {});
    }
    WriteText(Path + QStringLiteral("/embgraph/pin@%1-%2").arg(500 + 300 * Group).arg(2500), {});
}

QString Generate(const QString &Program)
{
    WriteText(Program + QStringLiteral("/config.xml"),
        "<kivo><config><mapfolder>maps</mapfolder><showmylogo>0</showmylogo><timewarning>0</timewarning>"
        "<presszoom>0</presszoom></config><layereditor/></kivo>");
    QImage Pin(48, 48, QImage::Format_ARGB32);
    Pin.fill(qRgba(220, 30, 30, 255));
    SaveImage(Pin, Program + QStringLiteral("/embgraph/pin.png"), "png");
    const QString Map = Program + QStringLiteral("/maps/Big");
    SaveImage(Background(), Map + QStringLiteral("/background.jpg"), "jpeg", 90);
    WriteText(Map + QStringLiteral("/layers/config.xml"), GroupList().toUtf8());
    for (int Group = 0; Group < GroupCount; ++Group)
        WriteMainlayer(Map, Group, 0);
    WriteMainlayer(Map, 0, 1);
    return Map;
}

QTemporaryDir &Dir()
{
    static QTemporaryDir Folder;
    return Folder;
}

} // namespace

const QString &ProgramFolder()
{
    static const QString Path = Dir().path();
    return Path;
}

const QString &MapFolder()
{
    static const QString Path = Generate(ProgramFolder());
    return Path;
}

QStringList PngLayers()
{
    QStringList Paths;
    for (int Group = 0; Group < GroupCount; ++Group)
        Paths.append(MapFolder() + QStringLiteral("/layers/") + GroupName(Group) + QStringLiteral("/M/overlay.png"));
    return Paths;
}

QString SecondPngLayer()
{
    return MainlayerPath(MapFolder(), 0, 1) + QStringLiteral("/overlay.png");
}

QString FirstSelection()
{
    return GroupName(0) + QStringLiteral("=M");
}

} // namespace RenderMap
