#include "common/mapfixture.h"
#include "common/maploading.h"
#include "common/scripteddialogs.h"

#include "model/bitmaplayer.h"
#include "model/kivoerror.h"
#include "model/layergroup.h"
#include "model/layergroupmgmt.h"
#include "model/mapcompose.h"
#include "view/frame_mainimage32.h"
#include "view/image32.h"

#include <QtTest>

#include <memory>

// Drawing the groups' layers: the first redraw reads every group's PNG
// layers on worker threads, a redraw of one group reads them right away;
// both must give the pixels of the blend rule, and an unreadable PNG layer
// must reach the caller as an error in both.
class TestViewDraw : public QObject
{
    Q_OBJECT

private slots:
    void EveryPathDrawsTheBlendRule_data();
    void EveryPathDrawsTheBlendRule();
    void UnreadablePngLayer_data();
    void UnreadablePngLayer();
};

namespace {

constexpr QSize MapSize(80, 60);

// One PNG layer of the main layer under test: its size and whether it has alpha.
struct TPngShape
{
    QSize Size;
    bool Alpha = true;
};

// A pattern that holds every kind of pixel: opaque, fully transparent with
// colour bytes left in it, and every alpha between.
QImage Pattern(const TPngShape &Shape, int Seed)
{
    QImage Image(Shape.Size, Shape.Alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) {
            const int Alpha = X < 10 ? 255 : (X < 20 ? 0 : (X * Y * 5 + Seed) % 256);
            Image.setPixel(X, Y, qRgba((X * 7 + Seed) % 256, (Y * 13) % 256, (X + Y) % 256, Alpha));
        }
    return Image;
}

// Lowest first, all selected: Low (opaque green square), Test (the PNG
// layers of the row), High (opaque blue square), over a grey background.
class TDrawMap
{
public:
    explicit TDrawMap(const QList<TPngShape> &TestLayers)
        : Fixture(Sandbox)
    {
        Sandbox.WriteJpeg(QStringLiteral("Map/background.jpg"), MapSize.width(), MapSize.height(), Qt::gray);
        Fixture.WriteLayerGroupList(
            { "<g draworder=\"1\">Low</g>", "<g draworder=\"2\">Test</g>", "<g draworder=\"3\">High</g>" });
        AddMainlayer("Low", { { QSize(30, 30), false } });
        AddMainlayer("Test", TestLayers);
        AddMainlayer("High", { { QSize(10, 10), false } });
    }

    void Load()
    {
        Loading.ReadMap(Fixture.MapPath());
        Mgmt = &Loading.Mgmt();
        Loading.BuildView();
        for (int I = 0; I < Mgmt->LayerGroupCount(); ++I) {
            TLayerGroup *Group = Mgmt->GetLayerGroup(I);
            Group->SetSelectedMainlayer(Group->GetMainlayers(0));
        }
    }

    TLayerGroup *Group(const QString &Dir) const { return Loading.Group(Dir); }

    QString PngPath(const QString &Group, int Index) const
    {
        return Sandbox.Path(QStringLiteral("Map/layers/%1/M/png%2.png").arg(Group).arg(Index));
    }

    TSandbox Sandbox;
    TMapFixture Fixture;
    TScriptedDialogs Dialogs;
    TMapLoading Loading;
    TLayerGroupMgmt *Mgmt = nullptr;
    TFrame_MainImage32 *&View = Loading.View;

private:
    void AddMainlayer(const QString &Group, const QList<TPngShape> &Layers)
    {
        QStringList Names;
        for (int I = 0; I < Layers.size(); ++I)
            Names << QStringLiteral("png%1").arg(I);
        Fixture.AddGroup(Group);
        Fixture.AddMainlayer(Group, QStringLiteral("M"), Group, { QStringLiteral("none") }, Names);
        for (int I = 0; I < Layers.size(); ++I)
            if (!Pattern(Layers[I], I * 31).save(PngPath(Group, I), "png"))
                qFatal("cannot write %s", qPrintable(PngPath(Group, I)));
    }
};

TBitmap32 &LayerBitmap(TLayerGroupBase *Group)
{
    return Group->LayerGroupVisualPresentation.VisualLayers.LayerBase->Bitmap();
}

// The group's layer by the rule: a cleared layer, its PNG layers blended
// one after the other, then its graphics and markers.
QImage Expected(TLayerGroupBase *Group)
{
    TBitmap32 Layer(MapSize.width(), MapSize.height());
    Group->SelectedMainlayer()->DrawToLayer_PNG(Layer);
    DrawMarkersAndGraphics(Layer, *Group->SelectedMainlayer(), true);
    return Layer.Image();
}

void Renew(TLayerGroupBase *Group)
{
    Group->SelectedMainlayer()->SetChangeTimeStamp();
}

QString DrawError(TFrame_MainImage32 &View)
{
    try {
        View.Draw();
    } catch (const EKivoError &Error) {
        return Error.Message();
    }
    return {};
}

const QString &Drawn(TLayerGroupBase *Group)
{
    return Group->LayerGroupVisualPresentation.VisualLayers.LayerBase_ChangeTimeStamp_Drawed;
}

} // namespace

void TestViewDraw::EveryPathDrawsTheBlendRule_data()
{
    QTest::addColumn<QList<TPngShape>>("Layers");
    QTest::newRow("one layer of the map's size") << QList<TPngShape> { { MapSize } };
    QTest::newRow("two layers") << QList<TPngShape> { { MapSize }, { QSize(40, 30) } };
    QTest::newRow("smaller layer") << QList<TPngShape> { { QSize(30, 20) } };
    QTest::newRow("larger layer") << QList<TPngShape> { { QSize(100, 90) } };
    QTest::newRow("layer without alpha") << QList<TPngShape> { { MapSize, false }, { MapSize } };
    QTest::newRow("no PNG layer") << QList<TPngShape> {};
}

// The first redraw reads all groups at once, the later one only the
// changed group; each layer must equal what the rule draws, also where
// the layer showed something before.
void TestViewDraw::EveryPathDrawsTheBlendRule()
{
    QFETCH(QList<TPngShape>, Layers);
    TDrawMap Map(Layers);
    Map.Load();
    QCOMPARE(Map.Group("Test")->SelectedMainlayer()->LayerImgCount(), Layers.size());
    Map.View->Draw();
    for (const char *Dir : { "Low", "Test", "High" })
        QCOMPARE(LayerBitmap(Map.Group(Dir)).Image(), Expected(Map.Group(Dir)));
    LayerBitmap(Map.Group("Test")).Clear(0xff123456);
    Renew(Map.Group("Test"));
    Map.View->Draw();
    QCOMPARE(LayerBitmap(Map.Group("Test")).Image(), Expected(Map.Group("Test")));
}

void TestViewDraw::UnreadablePngLayer_data()
{
    QTest::addColumn<bool>("FirstDraw");
    QTest::newRow("first redraw of every group") << true;
    QTest::newRow("redraw of that group alone") << false;
}

// The error box names the file once and the view goes on painting: every
// other group is drawn, the broken one shows what could be read, and it is
// read again at its next change.
void TestViewDraw::UnreadablePngLayer()
{
    QFETCH(bool, FirstDraw);
    TDrawMap Map({ { MapSize } });
    Map.Load();
    if (!FirstDraw)
        Map.View->Draw();
    Map.Sandbox.WriteFile(QStringLiteral("Map/layers/Test/M/png0.png"), "not a PNG");
    Renew(Map.Group("Test"));
    QCOMPARE(DrawError(*Map.View), QString());
    const QStringList Errors = Map.Dialogs.Texts(QStringLiteral("error"));
    QCOMPARE(Errors.size(), 1);
    QVERIFY2(Errors.front().contains(Map.PngPath("Test", 0)), qPrintable(Errors.front()));
    QVERIFY(Map.View->Image32_Main()->updatesEnabled());
    for (const char *Dir : { "Low", "Test", "High" })
        QCOMPARE(Drawn(Map.Group(Dir)), Map.Group(Dir)->SelectedMainlayer()->ChangeTimeStamp());
    QCOMPARE(LayerBitmap(Map.Group("High")).Image(), Expected(Map.Group("High")));
    Map.View->Draw();
    QCOMPARE(Map.Dialogs.Texts(QStringLiteral("error")).size(), 1);
    QVERIFY(Pattern({ MapSize }, 0).save(Map.PngPath("Test", 0), "png"));
    Renew(Map.Group("Test"));
    QCOMPARE(DrawError(*Map.View), QString());
    QCOMPARE(LayerBitmap(Map.Group("Test")).Image(), Expected(Map.Group("Test")));
}

QTEST_MAIN(TestViewDraw)
#include "tst_view_draw.moc"
