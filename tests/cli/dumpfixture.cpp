/*
 * Writes the files of a small map into a sandbox for the dump tests. The constructor lays down the
 * settings and the background; the writers then add the group list, groups and main layers in
 * whatever order the test calls them. The paths of the map's files go through InMap, so tests name
 * folders relative to the map. The fixture keeps a reference to the sandbox, which must outlive
 * it.
 */
#include "dumpfixture.h"

namespace {

const QString MapRelative = QStringLiteral("kivo/maps/Alps");

QString Elements(const QString &Name, const QStringList &Texts)
{
    QString Xml;
    // Elements("condition", { "A", "B" }) gives <condition>A</condition><condition>B</condition>.
    // The texts go in unescaped, so they must be valid XML content.
    for (const QString &Text : Texts)
        Xml += QStringLiteral("<%1>%2</%1>").arg(Name, Text);
    return Xml;
}

} // namespace

TDumpFixture::TDumpFixture(const TSandbox &Sandbox)
    : FSandbox(Sandbox)
{
    FSandbox.WriteFile(QStringLiteral("kivo/config.xml"),
        "<kivo><config><mapfolder>maps</mapfolder><showmylogo>0</showmylogo>"
        "<timewarning>0</timewarning><presszoom>0</presszoom></config></kivo>");
    FSandbox.WriteJpeg(InMap(QStringLiteral("background.jpg")), 400, 300);
}

QString TDumpFixture::ProgramPath() const
{
    return FSandbox.Path(QStringLiteral("kivo"));
}

QString TDumpFixture::MapPath() const
{
    return FSandbox.Path(MapRelative);
}

QStringList TDumpFixture::DumpArguments(const QStringList &Extra) const
{
    // Extra comes last, so the options of a test follow the map and the program folder in the
    // order given.
    return QStringList { QStringLiteral("dump"), MapPath(), QStringLiteral("--program-folder"), ProgramPath() } + Extra;
}

void TDumpFixture::WriteLayerGroupList(const QStringList &Entries, const QString &Extra) const
{
    FSandbox.WriteFile(InMap(QStringLiteral("layers/config.xml")),
        QStringLiteral("<layers><linked_layergroups>%1</linked_layergroups>%2</layers>")
            .arg(Entries.join(QString()), Extra)
            .toUtf8());
}

void TDumpFixture::AddGroup(const QString &Group, const QString &Caption) const
{
    FSandbox.WriteFile(InMap(Group + QStringLiteral("/config.xml")),
        QStringLiteral("<group><caption>%1</caption></group>").arg(Caption).toUtf8());
}

void TDumpFixture::AddMainlayer(const QString &Group, const QString &Dir, const QString &Caption,
    const QStringList &Conditions, const QStringList &PngLayers) const
{
    // The three-argument arg replaces the markers in one pass, so a %2 inside a caption would stay
    // as it is.
    const QString Xml = QStringLiteral("<gslayer><caption>%1</caption><conditions>%2</conditions>"
                                       "<pnglayers>%3</pnglayers></gslayer>")
                            .arg(Caption, Elements(QStringLiteral("condition"), Conditions),
                                Elements(QStringLiteral("pnglayer"), PngLayers));
    FSandbox.WriteFile(InMap(Group + QLatin1Char('/') + Dir + QStringLiteral("/config.xml")), Xml.toUtf8());
}

QString TDumpFixture::InMap(const QString &Relative) const
{
    return MapRelative + QLatin1Char('/') + Relative;
}
