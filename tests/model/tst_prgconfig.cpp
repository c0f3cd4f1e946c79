/*
 * Creates a TDM on a sandbox folder and checks what its constructor made of the config.xml there.
 * The table pairs a file's bytes with the settings, colours and error text expected; ConfigXml
 * wraps the child elements for most rows, while the broken files are spelled out. TScriptedDialogs
 * records dialogs and has to exist before the TDM, because settings are read and errors reported
 * during construction. The expected values show a fixed reading order, mapfolder, showmylogo,
 * timewarning, presszoom and then the colours, which ends at the first error.
 */
#include "common/sandbox.h"
#include "common/scripteddialogs.h"
#include "model/dm.h"

#include <QtTest>

// Reading the program settings when the data module is created.
class TestPrgConfig : public QObject
{
    Q_OBJECT

private slots:
    void ReadsSettings_data();
    void ReadsSettings();
    void MissingFileIsReportedOnce();
    void ProgramFolderHasNoTrailingDelimiter();
};

namespace {

QByteArray ConfigXml(const QByteArray &Root, const QByteArray &Children)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + Root + ">\n <config>\n" + Children
        + " </config>\n <layereditor/>\n</" + Root + ">\n";
}

const QByteArray AllFour = "  <mapfolder>maps</mapfolder>\n  <showmylogo>1</showmylogo>\n"
                           "  <timewarning>30</timewarning>\n  <presszoom>-40</presszoom>\n";

} // namespace

void TestPrgConfig::ReadsSettings_data()
{
    QTest::addColumn<QByteArray>("File");
    QTest::addColumn<QString>("MapFolder");
    QTest::addColumn<int>("ShowMyLogo");
    QTest::addColumn<int>("TimeWarning");
    QTest::addColumn<int>("PressZoom");
    QTest::addColumn<bool>("ColoursSet");
    QTest::addColumn<QString>("ErrorNames"); // a word the error box must contain; empty: no error

    QTest::newRow("complete") << ConfigXml("kivo", AllFour) << "maps" << 1 << 30 << -40 << true << "";
    QTest::newRow("document element of any name")
        << ConfigXml("settings", AllFour) << "maps" << 1 << 30 << -40 << true << "";
    // Only the order in the file changes here: elements are found by name, so each value still
    // reaches its own field.
    QTest::newRow("elements in another order") << ConfigXml("kivo",
        "<presszoom>5</presszoom><timewarning>2</timewarning><showmylogo>0</showmylogo><mapfolder>m</mapfolder>")
                                               << "m" << 0 << 2 << 5 << true << "";
    QTest::newRow("mapfolder keeps its blanks") << ConfigXml("kivo",
        "<mapfolder> my maps "
        "</mapfolder><showmylogo>1</showmylogo><timewarning>3</timewarning><presszoom>4</presszoom>")
                                                << " my maps " << 1 << 3 << 4 << true << "";
    QTest::newRow("empty mapfolder is no error") << ConfigXml(
        "kivo", "<mapfolder/><showmylogo>1</showmylogo><timewarning>3</timewarning><presszoom>4</presszoom>")
                                                 << "" << 1 << 3 << 4 << true << "";
    // The values read before the gap stay, so ShowMyLogo is 7. The file does hold a presszoom of
    // 4, but reading has stopped by then and the field keeps its 0.
    QTest::newRow("timewarning missing stops there")
        << ConfigXml("kivo", "<mapfolder>maps</mapfolder><showmylogo>7</showmylogo><presszoom>4</presszoom>") << "maps"
        << 7 << 0 << 0 << false << "timewarning";
    QTest::newRow("presszoom not a number") << ConfigXml("kivo",
        "<mapfolder>maps</mapfolder><showmylogo>7</showmylogo><timewarning>3</timewarning><presszoom>abc</presszoom>")
                                            << "maps" << 7 << 3 << 0 << false << "abc";
    // The number is refused, not cut down to 1, and the two valid numbers after it are not read
    // either.
    QTest::newRow("number with a fraction") << ConfigXml("kivo",
        "<mapfolder>maps</mapfolder><showmylogo>1.5</showmylogo><timewarning>3</timewarning><presszoom>4</presszoom>")
                                            << "maps" << 0 << 0 << 0 << false << "1.5";
    // The value exceeds 2147483647, the largest 32-bit int. The field must stay 0 and not take a
    // wrapped or clamped number.
    QTest::newRow("number too large for 32 bits") << ConfigXml("kivo",
        "<mapfolder>maps</mapfolder><showmylogo>1</showmylogo><timewarning>99999999999</timewarning><presszoom>4</"
        "presszoom>") << "maps" << 1 << 0 << 0 << false
                                                  << "99999999999";
    QTest::newRow("no config element") << QByteArray("<kivo><layereditor/></kivo>") << "" << 0 << 0 << 0 << false
                                       << "config";
    // The mapfolder element is complete, yet the folder is expected empty: the whole file must
    // parse before any setting is taken from it.
    QTest::newRow("malformed xml") << QByteArray("<kivo><config><mapfolder>maps</mapfolder>") << "" << 0 << 0 << 0
                                   << false << "config.xml";
    QTest::newRow("empty file") << QByteArray() << "" << 0 << 0 << 0 << false << "config.xml";
}

void TestPrgConfig::ReadsSettings()
{
    QFETCH(QByteArray, File);
    QFETCH(QString, MapFolder);
    QFETCH(int, ShowMyLogo);
    QFETCH(int, TimeWarning);
    QFETCH(int, PressZoom);
    QFETCH(bool, ColoursSet);
    QFETCH(QString, ErrorNames);

    TSandbox Sandbox;
    Sandbox.WriteFile(QStringLiteral("config.xml"), File);
    TScriptedDialogs Recorder;
    TDM DataModule(Sandbox.Path());

    // The constructor sets the global DM to the new object, which is why one TDM at a time lives
    // in each test.
    QCOMPARE(DM, &DataModule);
    const TPrgConfig &Config = DataModule.FPrgConfig;
    QCOMPARE(Config.ActualMapFilder, MapFolder);
    QCOMPARE(Config.ShowMyLogo, ShowMyLogo);
    QCOMPARE(Config.timewarning, TimeWarning);
    QCOMPARE(Config.presszoom, PressZoom);
    // The panel colour tells whether reading got past the last number: grey after success, black
    // after any error. The label colour is black in both cases.
    QCOMPARE(Config.Color_Panel, ColoursSet ? QColor(192, 192, 192) : QColor(Qt::black));
    QCOMPARE(Config.Color_Label, QColor(Qt::black));

    const QStringList Errors = Recorder.Texts(QStringLiteral("error"));
    if (ErrorNames.isEmpty()) {
        QVERIFY2(Recorder.Shown.isEmpty(), qPrintable(Errors.join(u'|')));
    } else {
        // Shown counts dialogs of every kind, so the two checks together demand one error box and
        // nothing else. They also come before Errors[0], which needs a non-empty list.
        QCOMPARE(Recorder.Shown.size(), 1);
        QCOMPARE(Errors.size(), 1);
        QVERIFY2(Errors[0].contains(ErrorNames), qPrintable(Errors[0]));
    }
}

void TestPrgConfig::MissingFileIsReportedOnce()
{
    TSandbox Sandbox;
    TScriptedDialogs Recorder;
    TDM DataModule(Sandbox.Path());
    QCOMPARE(Recorder.Texts(QStringLiteral("error")).size(), 1);
    QVERIFY(Recorder.Texts(QStringLiteral("error"))[0].contains(QStringLiteral("config.xml")));
    // The folder is recorded even when reading the settings fails.
    QCOMPARE(DataModule.FPrgPath, Sandbox.Path());
    QCOMPARE(DataModule.FPrgConfig.ActualMapFilder, QString());
}

void TestPrgConfig::ProgramFolderHasNoTrailingDelimiter()
{
    TSandbox Sandbox;
    Sandbox.WriteFile(QStringLiteral("config.xml"), ConfigXml("kivo", AllFour));
    TScriptedDialogs Recorder;
    TDM DataModule(Sandbox.Path() + QStringLiteral("/"));
    QCOMPARE(DataModule.FPrgPath, Sandbox.Path());
    // The trailing slash must be gone before PrgFile joins the parts, or the path would hold two
    // slashes before "maps".
    QCOMPARE(DataModule.PrgFile(QStringLiteral("maps")), Sandbox.Path() + QStringLiteral("/maps"));
    QVERIFY(Recorder.Shown.isEmpty());
}

// No GUI application is created, so an error must go to the recorder and not to a real window.
// QColor is a plain value and works without one.
QTEST_GUILESS_MAIN(TestPrgConfig)
#include "tst_prgconfig.moc"
