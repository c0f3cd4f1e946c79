#include "model/layercache.h"

#include <QtTest>

// The view's layer cache by itself: which layers it keeps within its budget
// and that a kept layer never changes with the layer it was taken from.
class TestLayerCache : public QObject
{
    Q_OBJECT

private slots:
    void LeastRecentlyUsedGoesFirst();
    void NewStampReplacesTheOldOnes();
    void DrawingOnTheShownLayerLeavesTheKeptOneAlone();
};

namespace {

constexpr int Side = 10;
constexpr qint64 LayerBytes = Side * Side * 4;

// Keys are only compared, so the addresses of these stand for main layers.
const int Mainlayers[3] = {};

TLayerCacheKey Key(
    int Mainlayer, const QString &Stamp = QStringLiteral("1_20260101000000_1"), bool WithoutBoxes = false)
{
    return { nullptr, reinterpret_cast<const TGSMainlayer *>(&Mainlayers[Mainlayer]), Stamp, WithoutBoxes };
}

TBitmap32 Layer(QRgb Colour)
{
    TBitmap32 Bitmap(Side, Side);
    Bitmap.Clear(Colour);
    return Bitmap;
}

} // namespace

void TestLayerCache::LeastRecentlyUsedGoesFirst()
{
    TLayerCache Cache(2 * LayerBytes);
    Cache.Store(Key(0), Layer(0xffff0000));
    Cache.Store(Key(1), Layer(0xff00ff00));
    QVERIFY(Cache.Find(Key(0)));
    Cache.Store(Key(2), Layer(0xff0000ff));
    QVERIFY(!Cache.Find(Key(1)));
    QCOMPARE(Cache.Find(Key(0))->Pixel(0, 0), 0xffff0000);
    QCOMPARE(Cache.Find(Key(2))->Pixel(0, 0), 0xff0000ff);
    QCOMPARE(Cache.Bytes(), 2 * LayerBytes);
    Cache.SetBudgetBytes(LayerBytes - 1);
    QCOMPARE(Cache.Count(), 0);
    QCOMPARE(Cache.Bytes(), 0);
}

// An edit renews the stamp: the layers of the old one go, the layer of the
// same stamp with the other boxes setting stays.
void TestLayerCache::NewStampReplacesTheOldOnes()
{
    const QString Old = QStringLiteral("1_20260101000000_1");
    const QString New = QStringLiteral("1_20260101000001_7");
    TLayerCache Cache(10 * LayerBytes);
    Cache.Store(Key(0, Old, false), Layer(1));
    Cache.Store(Key(0, Old, true), Layer(2));
    Cache.Store(Key(1, Old, false), Layer(3));
    Cache.Store(Key(0, New, false), Layer(4));
    Cache.Store(Key(0, New, true), Layer(5));
    QVERIFY(!Cache.Find(Key(0, Old, false)));
    QVERIFY(!Cache.Find(Key(0, Old, true)));
    QCOMPARE(Cache.Find(Key(0, New, false))->Pixel(0, 0), QRgb(4));
    QCOMPARE(Cache.Find(Key(0, New, true))->Pixel(0, 0), QRgb(5));
    QCOMPARE(Cache.Find(Key(1, Old, false))->Pixel(0, 0), QRgb(3));
    QCOMPARE(Cache.Count(), 3);
    QCOMPARE(Cache.Bytes(), 3 * LayerBytes);
}

void TestLayerCache::DrawingOnTheShownLayerLeavesTheKeptOneAlone()
{
    TLayerCache Cache(LayerBytes);
    TBitmap32 Shown = Layer(0xffff0000);
    Cache.Store(Key(0), Shown);
    Shown.SetPixel(3, 4, 0xff00ff00);
    Shown.SetPixel(0, 0, 0);
    QCOMPARE(Cache.Find(Key(0))->Image(), Layer(0xffff0000).Image());
}

QTEST_MAIN(TestLayerCache)
#include "tst_layercache.moc"
