#include "viewmap.h"

#include "model/bitmaplayer.h"
#include "model/gsmainlayer.h"
#include "model/layergroup.h"
#include "model/mapcompose.h"
#include "model/mapdocument.h"
#include "view/frame_mainimage32.h"
#include "view/image32.h"

#include <QtTest>

// A group switching back to a main layer it showed: the layer comes back
// from the view's layer cache exactly as drawn, without reading its PNG
// layers, unless the main layer changed, the boxes were toggled or the
// cache had to let go of it.
class TestViewLayerCache : public QObject
{
    Q_OBJECT

private slots:
    void SwitchBack_data();
    void SwitchBack();
    void UnreadableLayerIsReadAgain();
    void BuildAndUnbuildEmptyTheCache_data();
    void BuildAndUnbuildEmptyTheCache();
};

namespace {

// What happens while Base shows "Other", before it goes back to "Plain".
enum class TMeanwhile { Nothing, PlainEdited, BoxesToggled };

constexpr qint64 LayerBytes = 80 * 60 * 4;

TBitmap32 &LayerBitmap(TLayerGroupBase *Group)
{
    return Group->LayerGroupVisualPresentation.VisualLayers.LayerBase->Bitmap();
}

// The main layer drawn onto a layer of its own, as a first redraw draws it.
QImage FreshLayer(const TGSMainlayer &Mainlayer)
{
    TBitmap32 Layer(80, 60);
    Mainlayer.DrawToLayer_PNG(Layer);
    DrawMarkersAndGraphics(Layer, Mainlayer, true);
    return Layer.Image();
}

void Select(TViewMap &Map, const QString &Dir)
{
    TLayerGroup *Base = Map.Group(QStringLiteral("Base"));
    Base->SetSelectedMainlayer(FindMainlayer(Base, Dir));
    Map.View->Draw();
}

} // namespace

Q_DECLARE_METATYPE(TMeanwhile)

void TestViewLayerCache::SwitchBack_data()
{
    QTest::addColumn<qint64>("Budget");
    QTest::addColumn<TMeanwhile>("Meanwhile");
    QTest::addColumn<bool>("FromCache");
    const qint64 Ample = 100 * LayerBytes;
    QTest::newRow("unchanged") << Ample << TMeanwhile::Nothing << true;
    QTest::newRow("edited meanwhile") << Ample << TMeanwhile::PlainEdited << false;
    QTest::newRow("boxes toggled meanwhile") << Ample << TMeanwhile::BoxesToggled << false;
    QTest::newRow("budget of one layer") << LayerBytes << TMeanwhile::Nothing << false;
    QTest::newRow("budget below one layer") << LayerBytes - 1 << TMeanwhile::Nothing << false;
}

// "Plain"'s PNG layer is spoilt once it was drawn: only a layer that comes
// from the cache shows it whole, any other path reads the file and names it
// in an error box.
void TestViewLayerCache::SwitchBack()
{
    QFETCH(qint64, Budget);
    QFETCH(TMeanwhile, Meanwhile);
    QFETCH(bool, FromCache);
    TViewMap Map;
    Map.Load();
    Map.View->LayerCache().SetBudgetBytes(Budget);
    Map.View->Draw();
    TLayerGroup *Base = Map.Group(QStringLiteral("Base"));
    TGSMainlayer *Plain = FindMainlayer(Base, QStringLiteral("Plain"));
    const QImage Drawn = FreshLayer(*Plain);
    QCOMPARE(LayerBitmap(Base).Image(), Drawn);
    const QString Png = Map.Sandbox.Path(QStringLiteral("Map/layers/Base/Plain/png.png"));
    Map.Sandbox.WriteFile(QStringLiteral("Map/layers/Base/Plain/png.png"), "not a PNG");
    Select(Map, QStringLiteral("Other"));
    if (Meanwhile == TMeanwhile::PlainEdited)
        Plain->SetChangeTimeStamp();
    Map.View->SetDrawWithoutBoxes(Meanwhile == TMeanwhile::BoxesToggled);
    Select(Map, QStringLiteral("Plain"));
    const QStringList Errors = Map.Dialogs.Texts(QStringLiteral("error"));
    QCOMPARE(Errors.size(), FromCache ? 0 : 1);
    if (FromCache) {
        QCOMPARE(LayerBitmap(Base).Image(), Drawn);
        QCOMPARE(Map.View->Image32_Main()->Layers().ComposeRect(QRect(30, 30, 1, 1)).pixel(0, 0), TViewMap::Red);
    } else {
        QVERIFY2(Errors.front().contains(Png), qPrintable(Errors.front()));
    }
}

// A layer that lacks a PNG layer is not kept: each time the group shows it
// again the file is read and the error box names it.
void TestViewLayerCache::UnreadableLayerIsReadAgain()
{
    TViewMap Map;
    Map.Sandbox.WriteFile(QStringLiteral("Map/layers/Base/Plain/png.png"), "not a PNG");
    Map.Load();
    Map.View->Draw();
    Select(Map, QStringLiteral("Other"));
    Select(Map, QStringLiteral("Plain"));
    QCOMPARE(Map.Dialogs.Texts(QStringLiteral("error")).size(), 2);
}

void TestViewLayerCache::BuildAndUnbuildEmptyTheCache_data()
{
    QTest::addColumn<bool>("Rebuild");
    QTest::newRow("Unbuild") << false;
    QTest::newRow("Build again") << true;
}

void TestViewLayerCache::BuildAndUnbuildEmptyTheCache()
{
    QFETCH(bool, Rebuild);
    TViewMap Map;
    Map.Load();
    Map.View->Draw();
    Select(Map, QStringLiteral("Other"));
    QCOMPARE(Map.View->LayerCache().Count(), 4);
    if (Rebuild)
        Map.View->Build(*Map.Loading.Document);
    else
        Map.View->Unbuild();
    QCOMPARE(Map.View->LayerCache().Count(), 0);
    QCOMPARE(Map.View->LayerCache().Bytes(), 0);
}

QTEST_MAIN(TestViewLayerCache)
#include "tst_view_layercache.moc"
