/*
 * Writes a small map into a sandbox, then reads it and builds the view from it. The constructor
 * only creates files, so a test can add its own before calling Load(), which reads the map, builds
 * the view and selects a main layer in each of the two groups. Group() and the selected main
 * layers are of use only after that.
 */
#include "viewmap.h"

#include "model/layergroup.h"
#include "view/frame_mainimage32.h"

TViewMap::TViewMap(QSize BackgroundSize)
    : Fixture(Sandbox)
{
    Sandbox.WriteJpeg(QStringLiteral("Map/background.jpg"), BackgroundSize.width(), BackgroundSize.height(), Qt::gray);
    Fixture.WriteLayerGroupList({ QStringLiteral("<g draworder=\"2\" selectalldraw=\"1\">Top</g>"),
        QStringLiteral("<g draworder=\"1\">Base</g>") });
    Fixture.AddGroup("Base", "Base");
    Fixture.AddGroup("Top", "Top");
    WriteMainlayer("layers/Base", "Plain", 40, Red);
    WriteMainlayer("layers/Base", "Other", 40, Yellow);
    WriteMainlayer("layers/Top", "Spots", 20, Blue);
    WriteMainlayer("MainLayerGroup", "Frame", 5, White);
}

// The main layer's folder lies in GroupPath, relative to the map folder.
void TViewMap::WriteMainlayer(const QString &GroupPath, const QString &Dir, int Size, QRgb Colour) const
{
    const QString Folder = QStringLiteral("Map/") + GroupPath + QLatin1Char('/') + Dir;
    // Dir is inserted unescaped, so it must hold no XML special characters. The entry "png" refers
    // to png.png, written below.
    const QString Xml = QStringLiteral("<gslayer><caption>%1</caption><conditions><condition>none</condition>"
                                       "</conditions><pnglayers><pnglayer>png</pnglayer></pnglayers></gslayer>")
                            .arg(Dir);
    Sandbox.WriteFile(Folder + QStringLiteral("/config.xml"), Xml.toUtf8());
    Sandbox.WritePng(Folder + QStringLiteral("/png.png"), Size, Size, QColor::fromRgba(Colour));
}

void TViewMap::Load()
{
    Loading.ReadMap(Fixture.MapPath());
    // Both pointers lead into Loading and are null until this point.
    Map = &Loading.Map();
    Mgmt = &Loading.Mgmt();
    Loading.BuildView();
    Group("Base")->SetSelectedMainlayer(FindMainlayer(Group("Base"), QStringLiteral("Plain")));
    Group("Top")->SetSelectedMainlayer(FindMainlayer(Group("Top"), QStringLiteral("Spots")));
}

TLayerGroup *TViewMap::Group(const QString &Dir) const
{
    return Loading.Group(Dir);
}

void TViewMap::RenewTimeStamp(const QString &Dir) const
{
    Group(Dir)->SelectedMainlayer()->SetChangeTimeStamp();
}

TGSMainlayer *FindMainlayer(TLayerGroupBase *Group, const QString &Dir)
{
    // The folder name must match exactly, including case.
    for (int I = 0; I < Group->MainlayersCount(); ++I)
        if (Group->GetMainlayers(I)->DirName() == Dir)
            return Group->GetMainlayers(I);
    return nullptr;
}
