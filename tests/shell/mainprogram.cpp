/*
 * Lays out a program folder for tests of the main window and offers short cuts to work that
 * window. Constructing TProgram writes config.xml; AddMap and AddGroupsMap then add folders below
 * "maps", both using WriteMainlayer for the layers. Maps have to be added before the form is
 * created, as it lists them then.
 */
#include "mainprogram.h"

#include "model/bitmaplayer.h"
#include "shell/form_main.h"
#include "view/frame_mainimage32.h"
#include "view/image32.h"

#include <QImage>
#include <QtTest>

TProgram::TProgram()
{
    Sandbox.WriteFile(QStringLiteral("config.xml"),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<kivo>\n <config>\n  <mapfolder>maps</mapfolder>\n"
        "  <showmylogo>1</showmylogo>\n  <timewarning>30</timewarning>\n  <presszoom>4</presszoom>\n"
        " </config>\n <layereditor/>\n</kivo>\n");
}

void TProgram::AddMap(const QString &Name, QRgb Colour, bool DirectEdit, QSize Background) const
{
    const QString Map = QStringLiteral("maps/") + Name;
    const TMapFixture Fixture(Sandbox, Map);
    Sandbox.WriteJpeg(Map + QStringLiteral("/background.jpg"), Background.width(), Background.height(), Qt::gray);
    Fixture.WriteLayerGroupList({ QStringLiteral("<g draworder=\"1\">Base</g>") },
        DirectEdit ? QStringLiteral("<pngdirectedit>Base</pngdirectedit>") : QString());
    Fixture.AddGroup(QStringLiteral("Base"), QStringLiteral("Base"));
    // The group's layer is 20 x 20 and the global one 10 x 10, in the same colour, so the pixel
    // (2, 2) has that colour whichever is drawn on top.
    WriteMainlayer(Map + QStringLiteral("/layers/Base/Plain"), 20, Colour);
    WriteMainlayer(Map + QStringLiteral("/MainLayerGroup/Frame"), 10, Colour);
}

void TProgram::AddGroupsMap(const QString &Name, int Groups) const
{
    const QString Map = QStringLiteral("maps/") + Name;
    const TMapFixture Fixture(Sandbox, Map);
    Sandbox.WriteJpeg(Map + QStringLiteral("/background.jpg"), 60, 40, Qt::gray);
    QStringList Entries;
    // Both %1 take the same number: two groups give draworder 1 for G1 and 2 for G2.
    for (int I = 1; I <= Groups; ++I)
        Entries << QStringLiteral("<g draworder=\"%1\">G%1</g>").arg(I);
    Fixture.WriteLayerGroupList(Entries, QString());
    for (int I = 1; I <= Groups; ++I) {
        const QString Group = QStringLiteral("G%1").arg(I);
        Fixture.AddGroup(Group, Group);
        for (const QString &Layer : { QStringLiteral("A"), QStringLiteral("B") })
            WriteMainlayer(Map + QStringLiteral("/layers/") + Group + QLatin1Char('/') + Layer, 4, AlphaColour, Layer);
    }
    WriteMainlayer(Map + QStringLiteral("/MainLayerGroup/Frame"), 4, BetaColour);
}

void TProgram::WriteMainlayer(const QString &Folder, int Size, QRgb Colour, const QString &Caption) const
{
    Sandbox.WriteFile(Folder + QStringLiteral("/config.xml"),
        "<gslayer><caption>" + Caption.toUtf8()
            + "</caption><conditions><condition>none</condition></conditions>"
              "<pnglayers><pnglayer>png</pnglayer></pnglayers></gslayer>");
    Sandbox.WritePng(Folder + QStringLiteral("/png.png"), Size, Size, QColor::fromRgba(Colour));
}

QRgb ComposedPixel(const TForm_Main &Form, QPoint Pos)
{
    // Composes a single pixel; (0, 0) is relative to the rectangle, so it is Pos on the map.
    return Form.Frame_MainImage32()->Image32_Main()->Layers().ComposeRect(QRect(Pos, QSize(1, 1))).pixel(0, 0);
}

bool SelectAndLoad(TForm_Main &Form, const QString &MapName)
{
    // An unknown name gives index -1, which clears the selection, and the load then returns false.
    Form.ComboBox_MapSelection->setCurrentIndex(Form.ComboBox_MapSelection->findText(MapName));
    return Form.LoadSelectedMap();
}

void ShowActive(TForm_Main &Form)
{
    Form.show();
    QVERIFY(QTest::qWaitForWindowActive(&Form));
}
