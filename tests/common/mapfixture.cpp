/*
 * Turns captions, conditions and layer names into config.xml files below one map folder of a
 * sandbox. The sandbox is held by reference and must outlive the fixture. Writers pass it relative
 * paths, while the path getters and AddMainlayer return what its Path makes of them.
 */
#include "mapfixture.h"

TMapFixture::TMapFixture(const TSandbox &Sandbox, const QString &MapName)
    : FSandbox(Sandbox)
    , FMapName(MapName)
{
    FSandbox.MakeDir(FMapName + QStringLiteral("/layers"));
}

QString TMapFixture::MapPath() const
{
    return FSandbox.Path(FMapName);
}

QString TMapFixture::LayersPath() const
{
    return FSandbox.Path(FMapName + QStringLiteral("/layers"));
}

void TMapFixture::WriteLayerGroupList(const QStringList &Entries, const QString &Extra) const
{
    // Entries and Extra go in unescaped because they are XML already; callers must escape special
    // characters in them.
    const QString Xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<layers><linked_layergroups>")
        + Entries.join(QString()) + QStringLiteral("</linked_layergroups>") + Extra + QStringLiteral("</layers>\n");
    FSandbox.WriteFile(FMapName + QStringLiteral("/layers/config.xml"), Xml.toUtf8());
}

void TMapFixture::AddGroup(const QString &Group, const QString &Caption) const
{
    // Escaping lets a caption such as "A & B" stay well-formed XML.
    const QString Xml = QStringLiteral("<group><caption>%1</caption></group>").arg(Caption.toHtmlEscaped());
    FSandbox.WriteFile(FMapName + QStringLiteral("/layers/") + Group + QStringLiteral("/config.xml"), Xml.toUtf8());
}

QString TMapFixture::AddMainlayer(const QString &Group, const QString &Dir, const QString &Caption,
    const QStringList &Conditions, const QStringList &PngLayers) const
{
    // With empty lists the conditions and pnglayers elements are still written, only without
    // children.
    QString Xml = QStringLiteral("<gslayer><caption>%1</caption><conditions>").arg(Caption.toHtmlEscaped());
    for (const QString &Condition : Conditions)
        Xml += QStringLiteral("<condition>%1</condition>").arg(Condition.toHtmlEscaped());
    Xml += QStringLiteral("</conditions><pnglayers>");
    for (const QString &Png : PngLayers)
        Xml += QStringLiteral("<pnglayer>%1</pnglayer>").arg(Png.toHtmlEscaped());
    Xml += QStringLiteral("</pnglayers></gslayer>");
    const QString Relative = FMapName + QStringLiteral("/layers/") + Group + QLatin1Char('/') + Dir;
    FSandbox.WriteFile(Relative + QStringLiteral("/config.xml"), Xml.toUtf8());
    return FSandbox.Path(Relative);
}
