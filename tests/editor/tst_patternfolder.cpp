/*
 * Checks listing and loading the bitmaps in a program folder's "pattern" folder. Each test builds
 * its own folder in a TSandbox and passes that path to PatternNames or LoadPattern. The picture
 * given to LoadPattern starts as a one-pixel marker, so a test can tell whether it was replaced,
 * emptied or left alone.
 */
#include "common/sandbox.h"

#include "editor/patternfolder.h"

#include "model/bitmap32.h"

#include <QBuffer>
#include <QtTest>

// The pattern list of the "Pattern" style: the "*.bmp" entries of the
// program folder's "pattern" folder, and loading one of them.
class TestPatternFolder : public QObject
{
    Q_OBJECT

private slots:
    void NoFolderNoPatterns();
    void NamesInListingOrder();
    void LoadPattern_data();
    void LoadPattern();
};

namespace {

// A BMP file of 3 x 2 pixels, each of its own colour.
QByteArray BmpBytes()
{
    // The colours differ along both axes, (2, 1) being qRgb(200, 200, 50) and (2, 0) qRgb(200, 0,
    // 50), so a picture loaded upside down would not match.
    QImage Image(3, 2, QImage::Format_RGB32);
    for (int Y = 0; Y < 2; ++Y)
        for (int X = 0; X < 3; ++X)
            Image.setPixel(X, Y, qRgb(X * 100, Y * 200, 50));
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    if (!Image.save(&Buffer, "bmp"))
        qFatal("cannot encode the BMP fixture");
    return Bytes;
}

TBitmap32 Marker()
{
    TBitmap32 Picture(1, 1);
    Picture.SetPixel(0, 0, 0xFF123456);
    return Picture;
}

} // namespace

void TestPatternFolder::NoFolderNoPatterns()
{
    const TSandbox Sandbox;
    QVERIFY(PatternNames(Sandbox.Path()).isEmpty());
    TBitmap32 Picture = Marker();
    // The leading :: picks the free function; without it the name would mean this class's test
    // slot.
    QCOMPARE(::LoadPattern(Sandbox.Path(), QStringLiteral("hatch.bmp"), Picture), TPatternLoad::NotThere);
    QCOMPARE(Picture.Pixel(0, 0), 0xFF123456);
}

void TestPatternFolder::NamesInListingOrder()
{
    const TSandbox Sandbox;
    // The extension matches in either case, and "bmp" without a dot is no pattern. The expected
    // order puts the capital C before a and b.
    for (const char *Name : { "b.bmp", "a.bmp", "C.BMP", "notes.txt", "d.png", "bmp" })
        Sandbox.WriteFile(QStringLiteral("pattern/") + QLatin1String(Name), BmpBytes());
    QCOMPARE(PatternNames(Sandbox.Path()),
        (QStringList { QStringLiteral("C.BMP"), QStringLiteral("a.bmp"), QStringLiteral("b.bmp") }));
}

void TestPatternFolder::LoadPattern_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<TPatternLoad>("Outcome");
    QTest::newRow("a pattern") << QStringLiteral("a.bmp") << TPatternLoad::Loaded;
    QTest::newRow("a damaged file") << QStringLiteral("bad.bmp") << TPatternLoad::Failed;
    QTest::newRow("no such file") << QStringLiteral("none.bmp") << TPatternLoad::NotThere;
    QTest::newRow("a folder") << QStringLiteral("folder.bmp") << TPatternLoad::NotThere;
    // This file exists and is a valid BMP, so NotThere must come from the name leading out of the
    // folder.
    QTest::newRow("outside the folder") << QStringLiteral("../outside.bmp") << TPatternLoad::NotThere;
    QTest::newRow("no name") << QString() << TPatternLoad::NotThere;
}

void TestPatternFolder::LoadPattern()
{
    QFETCH(QString, Name);
    QFETCH(TPatternLoad, Outcome);
    const TSandbox Sandbox;
    Sandbox.WriteFile(QStringLiteral("pattern/a.bmp"), BmpBytes());
    Sandbox.WriteFile(QStringLiteral("pattern/bad.bmp"), "BM not a picture");
    Sandbox.MakeDir(QStringLiteral("pattern/folder.bmp"));
    Sandbox.WriteFile(QStringLiteral("outside.bmp"), BmpBytes());
    TBitmap32 Picture = Marker();
    QCOMPARE(::LoadPattern(Sandbox.Path(), Name, Picture), Outcome);
    // Loaded replaces the caller's picture, Failed empties it and NotThere leaves the marker in
    // place.
    if (Outcome == TPatternLoad::Loaded) {
        QCOMPARE(Picture.Width(), 3);
        QCOMPARE(Picture.Height(), 2);
        QCOMPARE(Picture.Pixel(2, 1), qRgb(200, 200, 50));
    } else if (Outcome == TPatternLoad::Failed)
        QVERIFY(Picture.Empty());
    else
        QCOMPARE(Picture.Pixel(0, 0), 0xFF123456);
}

QTEST_GUILESS_MAIN(TestPatternFolder)
#include "tst_patternfolder.moc"
