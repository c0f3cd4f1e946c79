#include "common/sandbox.h"
#include "model/bitmap32.h"
#include "model/groupdecoder.h"
#include "model/gsmainlayer.h"
#include "model/kivoerror.h"

#include <QBuffer>
#include <QtTest>

#include <memory>

// Reading main layers' PNG layers on worker threads: the layers come out
// pixel for pixel as drawing the PNG layers one after another onto a
// cleared bitmap leaves them, and errors name the same file.
class TestGroupDecoder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void SameAsOneAfterAnother_data();
    void SameAsOneAfterAnother();
    void UnreadablePngLayerStopsItsJobOnly_data();
    void UnreadablePngLayerStopsItsJobOnly();
    void ProgressRisesToEveryJob();
    void DrawInBandsSameAsDraw_data();
    void DrawInBandsSameAsDraw();

private:
    std::unique_ptr<TSandbox> FSandbox;
};

namespace {

const QSize MapSize(150, 170);

// A PNG layer named "Name WxH": every pixel a different mix of colour and
// alpha (fully transparent and opaque ones included), so that drawing the
// layers in another order or blending twice changes pixels.
struct TPngLayer
{
    QString Name;
    QSize Size;
};

QImage Pattern(QSize Size, int Seed)
{
    QImage Image(Size, QImage::Format_ARGB32);
    for (int Y = 0; Y < Size.height(); ++Y)
        for (int X = 0; X < Size.width(); ++X) {
            const int Alpha = (X * 7 + Y * 13 + Seed * 31) % 300;
            Image.setPixel(X, Y,
                qRgba((X * 37 + Seed) % 256, (Y * 53) % 256, (X + Y + Seed) * 11 % 256,
                    Alpha > 255 ? (Alpha > 280 ? 0 : 255) : Alpha));
        }
    return Image;
}

QByteArray PngBytes(const QImage &Image)
{
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, "png");
    return Bytes;
}

// The main layer Folder with the PNG layers Layers, in this order.
std::unique_ptr<TGSMainlayer> WriteMainlayer(
    const TSandbox &Sandbox, const QString &Folder, const QList<TPngLayer> &Layers)
{
    QByteArray Xml = "<gslayer><pnglayers>";
    for (int I = 0; I < Layers.size(); ++I) {
        Xml += "<pnglayer>" + Layers[I].Name.toUtf8() + "</pnglayer>";
        Sandbox.WriteFile(Folder + QLatin1Char('/') + Layers[I].Name + QStringLiteral(".png"),
            PngBytes(Pattern(Layers[I].Size, I + int(qHash(Folder) % 17))));
    }
    Sandbox.WriteFile(Folder + QStringLiteral("/config.xml"), Xml + "</pnglayers></gslayer>");
    return std::make_unique<TGSMainlayer>(Sandbox.Path(Folder), TRect { 0, 0, MapSize.width(), MapSize.height() });
}

// What the main layer's PNG layers leave on a cleared bitmap of the map's
// size when drawn one after another.
TBitmap32 OneAfterAnother(const TGSMainlayer &Mainlayer)
{
    TBitmap32 Bitmap(MapSize.width(), MapSize.height());
    Mainlayer.DrawToLayer_PNG(Bitmap);
    return Bitmap;
}

// A layer as the map view keeps it between redraws: of the map's size and
// holding the last drawing.
TBitmap32 UsedLayer()
{
    TBitmap32 Layer(MapSize.width(), MapSize.height());
    Layer.Clear(0x80123456);
    return Layer;
}

} // namespace

void TestGroupDecoder::init()
{
    FSandbox = std::make_unique<TSandbox>();
}

void TestGroupDecoder::cleanup()
{
    FSandbox.reset();
}

using TMainlayerList = QList<QList<TPngLayer>>;

void TestGroupDecoder::SameAsOneAfterAnother_data()
{
    QTest::addColumn<TMainlayerList>("Mainlayers");
    const QSize Small(40, 90), Large(200, 230), Wide(170, 30);
    QTest::newRow("first of the map's size, then smaller and larger")
        << TMainlayerList { { { "a", MapSize }, { "b", Small }, { "c", Large }, { "d", MapSize } } };
    QTest::newRow("first smaller than the map") << TMainlayerList { { { "a", Small }, { "b", MapSize } } };
    QTest::newRow("first larger than the map") << TMainlayerList { { { "a", Large }, { "b", Wide }, { "c", Small } } };
    QTest::newRow("one PNG layer") << TMainlayerList { { { "a", MapSize } } };
    QTest::newRow("no PNG layer") << TMainlayerList { {} };
    QTest::newRow("several main layers") << TMainlayerList { { { "a", MapSize }, { "b", Small } }, {},
        { { "a", Wide } }, { { "a", Small }, { "b", MapSize }, { "c", Large } } };
}

void TestGroupDecoder::SameAsOneAfterAnother()
{
    QFETCH(TMainlayerList, Mainlayers);
    std::vector<std::unique_ptr<TGSMainlayer>> Loaded;
    for (int I = 0; I < Mainlayers.size(); ++I)
        Loaded.push_back(WriteMainlayer(*FSandbox, QStringLiteral("M%1").arg(I), Mainlayers[I]));
    std::vector<TBitmap32> Layers(Loaded.size(), UsedLayer());
    std::vector<TGroupDecodeJob> Jobs;
    for (size_t I = 0; I < Loaded.size(); ++I)
        Jobs.push_back({ Loaded[I].get(), &Layers[I] });
    TGroupDecoder Decoder(Jobs, MapSize);
    for (size_t I = 0; I < Loaded.size(); ++I) {
        Decoder.Next();
        QCOMPARE(Layers[I].Image(), OneAfterAnother(*Loaded[I]).Image());
    }
}

void TestGroupDecoder::UnreadablePngLayerStopsItsJobOnly_data()
{
    QTest::addColumn<int>("Unreadable");
    QTest::newRow("first of three") << 0;
    QTest::newRow("second of three") << 1;
    QTest::newRow("last of three") << 2;
}

// The main layer's PNG layer Unreadable is no picture: its job reports the
// error DrawToLayer_PNG reports and holds the PNG layers before it; the
// next job is drawn in full.
void TestGroupDecoder::UnreadablePngLayerStopsItsJobOnly()
{
    QFETCH(int, Unreadable);
    const QList<TPngLayer> Pngs { { "a", MapSize }, { "b", QSize(60, 200) }, { "c", MapSize } };
    const std::unique_ptr<TGSMainlayer> Broken = WriteMainlayer(*FSandbox, QStringLiteral("M0"), Pngs);
    const std::unique_ptr<TGSMainlayer> Next = WriteMainlayer(*FSandbox, QStringLiteral("M1"), Pngs);
    FSandbox->WriteFile(QStringLiteral("M0/%1.png").arg(Pngs[Unreadable].Name), "not a picture");
    TBitmap32 Expected(MapSize.width(), MapSize.height());
    QString ExpectedError;
    try {
        Broken->DrawToLayer_PNG(Expected);
    } catch (const EKivoError &Error) {
        ExpectedError = Error.Message();
    }
    QVERIFY(ExpectedError.contains(FSandbox->Path(QStringLiteral("M0/%1.png").arg(Pngs[Unreadable].Name))));
    std::vector<TBitmap32> Layers(2, UsedLayer());
    TGroupDecoder Decoder({ { Broken.get(), &Layers[0] }, { Next.get(), &Layers[1] } }, MapSize);
    QString Reported;
    try {
        Decoder.Next();
    } catch (const EKivoError &Error) {
        Reported = Error.Message();
    }
    QCOMPARE(Reported, ExpectedError);
    QCOMPARE(Layers[0].Image(), Expected.Image());
    Decoder.Next();
    QCOMPARE(Layers[1].Image(), OneAfterAnother(*Next).Image());
}

// The progress is told on the calling thread with the same total every
// time; the count never falls and reaches each job as Next hands it out,
// an unreadable one included. The layers are drawn as without progress.
void TestGroupDecoder::ProgressRisesToEveryJob()
{
    const QList<TPngLayer> Pngs { { "a", MapSize }, { "b", QSize(60, 200) }, { "c", MapSize } };
    std::vector<std::unique_ptr<TGSMainlayer>> Loaded;
    for (int I = 0; I < 4; ++I)
        Loaded.push_back(WriteMainlayer(*FSandbox, QStringLiteral("M%1").arg(I), Pngs));
    FSandbox->WriteFile(QStringLiteral("M1/b.png"), "not a picture");
    std::vector<TBitmap32> Layers(Loaded.size(), UsedLayer());
    std::vector<TGroupDecodeJob> Jobs;
    for (size_t I = 0; I < Loaded.size(); ++I)
        Jobs.push_back({ Loaded[I].get(), &Layers[I] });
    QList<QPoint> Told; // (Done, Total)
    bool OnCallingThread = true;
    TGroupDecoder Decoder(Jobs, MapSize);
    Decoder.SetOnProgress([&](int Done, int Total) {
        Told << QPoint(Done, Total);
        OnCallingThread = OnCallingThread && QThread::currentThread() == QCoreApplication::instance()->thread();
    });
    for (int I = 0; I < int(Loaded.size()); ++I) {
        try {
            Decoder.Next();
        } catch (const EKivoError &) {
            QCOMPARE(I, 1);
        }
        QCOMPARE(Told.last(), QPoint(I + 1, int(Loaded.size())));
        if (I != 1)
            QCOMPARE(Layers[I].Image(), OneAfterAnother(*Loaded[I]).Image());
    }
    QVERIFY(OnCallingThread);
    for (int I = 1; I < Told.size(); ++I) {
        QCOMPARE(Told[I].y(), int(Loaded.size()));
        QVERIFY2(Told[I].x() >= Told[I - 1].x(), "the count fell");
    }
}

void TestGroupDecoder::DrawInBandsSameAsDraw_data()
{
    QTest::addColumn<QSize>("DestSize");
    QTest::addColumn<QSize>("SourceSize");
    QTest::addColumn<bool>("Opaque");
    QTest::newRow("same size, rows not a multiple of a band") << QSize(90, 301) << QSize(90, 301) << false;
    QTest::newRow("source smaller") << QSize(120, 400) << QSize(50, 250) << false;
    QTest::newRow("source larger") << QSize(60, 200) << QSize(130, 500) << false;
    QTest::newRow("fewer rows than a band") << QSize(30, 20) << QSize(30, 20) << false;
    QTest::newRow("opaque source") << QSize(100, 300) << QSize(70, 280) << true;
}

void TestGroupDecoder::DrawInBandsSameAsDraw()
{
    QFETCH(QSize, DestSize);
    QFETCH(QSize, SourceSize);
    QFETCH(bool, Opaque);
    TBitmap32 Source;
    Source.Assign(Pattern(SourceSize, 3));
    Source.DrawMode = Opaque ? TDrawMode::dmOpaque : TDrawMode::dmBlend;
    TBitmap32 Banded, Drawn;
    Banded.Assign(Pattern(DestSize, 5));
    Drawn.Assign(Pattern(DestSize, 5));
    DrawInBands(Banded, Source);
    Drawn.Draw(0, 0, Source);
    QCOMPARE(Banded.Image(), Drawn.Image());
}

QTEST_GUILESS_MAIN(TestGroupDecoder)
#include "tst_groupdecoder.moc"
