/*
 * Builds the demo's configuration files as UTF-8 byte arrays in memory; nothing here touches the
 * disk. Each public function creates an XmlDocument, writes one root element through its stream
 * writer, and returns what finish() makes of it. The helpers write complete elements at the
 * writer's current position, so the nesting in the file follows from the order of the calls. The
 * writer escapes special characters such as ampersands, so captions and paths are passed in as
 * they are.
 */
#include "xml_files.h"

#include <QXmlStreamWriter>

namespace demo {

namespace {

// QXmlStreamWriter spells the encoding "UTF-8"; the program's own files say
// "utf-8", so the declaration is put in front by hand.
class XmlDocument
{
public:
    XmlDocument()
        : m_xml(&m_body)
    {
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(2);
    }

    QXmlStreamWriter &xml() { return m_xml; }

    QByteArray finish()
    {
        m_xml.writeEndDocument();
        // Must be the last step, since writeEndDocument closes any element still open. Trimming
        // removes the line breaks that automatic formatting may leave at either end, so the
        // declaration is followed directly by the root element and the file ends with exactly one
        // newline. writeStartDocument is not called anywhere, as it would add a second
        // declaration.
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + m_body.trimmed() + '\n';
    }

private:
    // The writer holds a pointer to this buffer, so the buffer is declared first: it is then
    // constructed before the writer and destroyed after it.
    QByteArray m_body;
    QXmlStreamWriter m_xml;
};

// Flags are written only where they differ from the reader's default, as a
// hand-made file would have them.
void flag(QXmlStreamWriter &xml, const QString &name, bool value, bool byDefault)
{
    // Attributes are accepted only straight after writeStartElement, before any content. With a
    // default of true, a value of true writes nothing and false writes "0"; with a default of
    // false, only true is written, as "1".
    if (value != byDefault)
        xml.writeAttribute(name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

struct DemoPreset
{
    QString name;
    // Pairs of element name and text. A vector keeps them in the listed order, which a map would
    // replace by sorting.
    std::vector<std::pair<QString, QString>> values;
};

// One preset or two per line style, each with its icon from "preseticons".
// The elements stand in the order in which the editor writes them, with the
// options of the preset's own style only and the arrow size only with the
// arrow, so a preset leaves the other styles' options alone.
std::vector<DemoPreset> demoPresets()
{
    return {
        { QStringLiteral("Red route"),
            { { "pensize", "7" }, { "doarrow", "1" }, { "arrowsize", "18" }, { "alpha", "255" }, { "drawstyle", "0" },
                { "middlelineline", "1" }, { "middlelinelineperc", "30" }, { "farbe1", "$FFDC1E1E" },
                { "farbe2", "$FFFFFFFF" }, { "preseticonname", "red_line.png" } } },
        { QStringLiteral("Blue trail"),
            { { "pensize", "6" }, { "doarrow", "0" }, { "alpha", "255" }, { "drawstyle", "1" }, { "stipplecnt", "6" },
                { "middleline", "0" }, { "middlelineperc", "50" }, { "outerlinestipple", "1" },
                { "middlelinecolor", "1" }, { "farbe1", "$FF1E50D2" }, { "farbe2", "$FFFFFFFF" },
                { "preseticonname", "blue_dashes.png" } } },
        { QStringLiteral("Meadow"),
            { { "pensize", "24" }, { "doarrow", "0" }, { "alpha", "200" }, { "drawstyle", "2" },
                { "patternfilename", "grass.bmp" }, { "patternoutline", "1" }, { "farbe1", "$FF286E1E" },
                { "farbe2", "$FF000000" }, { "preseticonname", "green_area.png" } } },
        { QStringLiteral("Fading track"),
            { { "pensize", "16" }, { "doarrow", "1" }, { "arrowsize", "24" }, { "alpha", "255" }, { "drawstyle", "3" },
                { "gradienttransstart", "1" }, { "gradienttransend", "0" }, { "farbe1", "$FFE6501E" },
                { "farbe2", "$FFFFD700" }, { "preseticonname", "gradient.png" } } },
        { QStringLiteral("Label"),
            { { "pensize", "3" }, { "doarrow", "0" }, { "alpha", "255" }, { "drawstyle", "0" },
                { "middlelineline", "0" }, { "middlelinelineperc", "50" }, { "farbe1", "$FF000000" },
                { "farbe2", "$FFFFFFFF" }, { "preseticonname", "text.png" } } },
    };
}

void writePresets(QXmlStreamWriter &xml)
{
    xml.writeStartElement(QStringLiteral("presets"));
    for (const DemoPreset &preset : demoPresets()) {
        xml.writeStartElement(QStringLiteral("preset"));
        xml.writeAttribute(QStringLiteral("name"), preset.name);
        // Names and texts go out unchecked, so a misspelt name in the table simply becomes an
        // element of that name.
        for (const auto &[id, text] : preset.values)
            xml.writeTextElement(id, text);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

void writeEditorSettings(QXmlStreamWriter &xml)
{
    xml.writeStartElement(QStringLiteral("layereditor"));
    xml.writeStartElement(QStringLiteral("settings"));
    xml.writeTextElement(QStringLiteral("defsize1"), QStringLiteral("5"));
    xml.writeTextElement(QStringLiteral("defsize2"), QStringLiteral("12"));
    xml.writeTextElement(QStringLiteral("defsize3"), QStringLiteral("25"));
    // Colour values are ARGB: $FFFF0000 is opaque red. Drawing takes the
    // alpha from the editor's gauge, but the swatches show the value as it
    // is, so the demo's colours are opaque; a name such as clBlack stands
    // for its number, whose alpha is 0.
    xml.writeTextElement(QStringLiteral("defcol1"), QStringLiteral("$FFFF0000"));
    xml.writeTextElement(QStringLiteral("defcol2"), QStringLiteral("$FF000000"));
    xml.writeEndElement();
    // The settings element is closed by now, so the presets become its sibling inside the
    // layereditor element.
    writePresets(xml);
    xml.writeEndElement();
}

void writeGroupEntry(QXmlStreamWriter &xml, const GroupDef &group)
{
    xml.writeStartElement(QStringLiteral("layergroup"));
    xml.writeAttribute(QStringLiteral("draworder"), QString::number(group.drawOrder));
    xml.writeAttribute(QStringLiteral("grpwidth"), QString::number(group.width));
    flag(xml, QStringLiteral("visibledef"), group.visibleDef, true);
    flag(xml, QStringLiteral("used4conditionstring"), group.usedForConditions, true);
    flag(xml, QStringLiteral("selectalldraw"), group.selectAllDraw, false);
    // The folder is the element's text and has to follow all attributes, because the start tag is
    // completed once text is written.
    xml.writeCharacters(group.dir);
    xml.writeEndElement();
}

void writeDirections(QXmlStreamWriter &xml, const QStringList &directions)
{
    xml.writeStartElement(QStringLiteral("directionsclick"));
    for (qsizetype i = 0; i < directions.size(); ++i) {
        // An empty entry is skipped but keeps its number, so the others stay tied to their
        // position: a list of "", "B" writes only dir2. An empty list still produces the enclosing
        // element.
        if (!directions[i].isEmpty())
            xml.writeTextElement(QStringLiteral("dir%1").arg(i + 1), directions[i]);
    }
    xml.writeEndElement();
}

} // namespace

// Takes no input: apart from the map folder constant, the whole content is fixed here. The editor
// settings follow the config element as its sibling under the root.
QByteArray programConfigXml()
{
    XmlDocument doc;
    QXmlStreamWriter &xml = doc.xml();
    xml.writeStartElement(QStringLiteral("kivo"));
    xml.writeStartElement(QStringLiteral("config"));
    xml.writeTextElement(QStringLiteral("mapfolder"), kMapFolder);
    xml.writeTextElement(QStringLiteral("showmylogo"), QStringLiteral("1"));
    xml.writeTextElement(QStringLiteral("timewarning"), QStringLiteral("5"));
    xml.writeTextElement(QStringLiteral("presszoom"), QStringLiteral("-30"));
    xml.writeEndElement();
    writeEditorSettings(xml);
    xml.writeEndElement();
    return doc.finish();
}

QByteArray symbolLibraryXml(const QStringList &lastPicks, const std::vector<std::pair<QString, int>> &sizes)
{
    XmlDocument doc;
    QXmlStreamWriter &xml = doc.xml();
    xml.writeStartElement(QStringLiteral("piclibsettings"));
    xml.writeStartElement(QStringLiteral("lastusedpics"));
    // Written in list order, duplicates included; an empty list leaves the enclosing element in
    // place without items.
    for (const QString &pick : lastPicks)
        xml.writeTextElement(QStringLiteral("item"), pick);
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("pngsize"));
    for (const auto &[id, zoom] : sizes) {
        xml.writeStartElement(QStringLiteral("item"));
        xml.writeAttribute(QStringLiteral("name"), id);
        xml.writeCharacters(QString::number(zoom));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    return doc.finish();
}

// Groups appear in the order of the vector, whatever their draworder attribute says; nothing is
// sorted here. The pngdirectedit element is written even when its text is empty.
QByteArray layerListXml(const MapDef &map)
{
    XmlDocument doc;
    QXmlStreamWriter &xml = doc.xml();
    xml.writeStartElement(QStringLiteral("layers"));
    xml.writeStartElement(QStringLiteral("linked_layergroups"));
    for (const GroupDef &group : map.groups)
        writeGroupEntry(xml, group);
    xml.writeEndElement();
    xml.writeTextElement(QStringLiteral("pngdirectedit"), map.directEditGroup);
    writeDirections(xml, map.directions);
    xml.writeEndElement();
    return doc.finish();
}

// Uses the same element name as the entries of layerListXml, but as the root of a document of its
// own, with the caption as a child element. The group's other attributes are stored only in the
// layer list.
QByteArray layerGroupXml(const GroupDef &group)
{
    XmlDocument doc;
    QXmlStreamWriter &xml = doc.xml();
    xml.writeStartElement(QStringLiteral("layergroup"));
    xml.writeTextElement(QStringLiteral("caption"), group.caption);
    xml.writeEndElement();
    return doc.finish();
}

QByteArray mainLayerXml(const MainLayerDef &layer, const QString &pictureRelPath)
{
    XmlDocument doc;
    QXmlStreamWriter &xml = doc.xml();
    xml.writeStartElement(QStringLiteral("gslayer"));
    xml.writeTextElement(QStringLiteral("caption"), layer.caption);
    // The conditions and pnglayers elements are written even when they have no children, while
    // mainlayerpic is left out altogether for an empty path. Of each PNG layer only the name is
    // stored here.
    xml.writeStartElement(QStringLiteral("conditions"));
    for (const QString &condition : layer.conditions)
        xml.writeTextElement(QStringLiteral("condition"), condition);
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("pnglayers"));
    for (const PngLayerDef &png : layer.pngLayers)
        xml.writeTextElement(QStringLiteral("pnglayer"), png.name);
    xml.writeEndElement();
    if (!pictureRelPath.isEmpty())
        xml.writeTextElement(QStringLiteral("mainlayerpic"), pictureRelPath);
    xml.writeEndElement();
    return doc.finish();
}

} // namespace demo
