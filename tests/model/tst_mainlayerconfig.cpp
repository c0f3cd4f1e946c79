/*
 * Checks which text XML can store and what WriteMainlayerConfig leaves on disk. IsXmlText is asked
 * about short strings; the other tests call the writer on a sandbox folder and examine both its
 * result and the files. A write either updates the existing file and keeps foreign elements, or
 * refuses and leaves everything as it was.
 */
#include "model/mainlayerconfig.h"
#include "model/xmlutils.h"

#include "common/sandbox.h"

#include <QDir>
#include <QtTest>

// Writing a main layer's "config.xml" where the dialog's checks do not
// reach: files that are there already, and text XML cannot hold.
class TestMainlayerConfig : public QObject
{
    Q_OBJECT

private slots:
    void IsXmlText_data();
    void IsXmlText();
    void RefusedWriteChangesNothing_data();
    void RefusedWriteChangesNothing();
    void FileSpelledOtherwiseIsUpdated();
};

void TestMainlayerConfig::IsXmlText_data()
{
    QTest::addColumn<QString>("Text");
    QTest::addColumn<bool>("Storable");
    QTest::newRow("tab, line feed, carriage return") << QString("a\tb\nc\rd") << true;
    QTest::newRow("umlauts and a pair of surrogates") << QString::fromUtf8("Über 🗺") << true;
    QTest::newRow("NUL") << QString(QChar(0)) << false;
    QTest::newRow("escape") << QString("\x1b") << false;
    QTest::newRow("U+FFFE") << QString(QChar(0xFFFE)) << false;
    // These two rows hold the halves of the surrogate pair from the umlaut row, each without its
    // partner.
    QTest::newRow("unpaired high surrogate") << QString(QChar(0xD83D)) + "x" << false;
    QTest::newRow("unpaired low surrogate") << QString(QChar(0xDDFA)) << false;
}

void TestMainlayerConfig::IsXmlText()
{
    QFETCH(QString, Text);
    QFETCH(bool, Storable);
    // The test function has the same name and hides the free one, hence the "::".
    QCOMPARE(::IsXmlText(Text), Storable);
}

void TestMainlayerConfig::RefusedWriteChangesNothing_data()
{
    QTest::addColumn<QByteArray>("Existing"); // empty: no folder yet
    QTest::addColumn<QString>("Caption");
    // The root element is not closed, so the file cannot be parsed. The caption is fine, which
    // leaves the file as the only reason to refuse.
    QTest::newRow("unreadable file") << QByteArray("<gslayer><caption>") << QStringLiteral("New");
    QTest::newRow("control character, file there") << QByteArray("<gslayer/>") << QString("Ne\x07w");
    QTest::newRow("control character, no folder") << QByteArray() << QString("Ne\x07w");
}

void TestMainlayerConfig::RefusedWriteChangesNothing()
{
    QFETCH(QByteArray, Existing);
    QFETCH(QString, Caption);
    TSandbox Sandbox;
    const QString Folder = Sandbox.Path("Group/Layer");
    if (!Existing.isEmpty())
        Sandbox.WriteFile("Group/Layer/config.xml", Existing);
    else
        Sandbox.MakeDir("Group");
    const TWriteResult Result = WriteMainlayerConfig(Folder, Caption, { "A@G" });
    QVERIFY(!Result.Ok());
    QVERIFY(Result.Reason().contains(Folder));
    // The parent "Group" exists, so the layer folder could have been created. The caption has to
    // be rejected before that happens.
    if (Existing.isEmpty())
        QVERIFY(!QFileInfo::exists(Folder));
    else
        QCOMPARE(FileContent(Folder + "/config.xml"), Existing);
}

void TestMainlayerConfig::FileSpelledOtherwiseIsUpdated()
{
    TSandbox Sandbox;
    Sandbox.WriteFile("Layer/Config.XML", "<layer><caption>Old</caption><x>kept</x></layer>");
    QVERIFY(WriteMainlayerConfig(Sandbox.Path("Layer"), "New", { "none" }).Ok());
    // On a case-sensitive file system a second "config.xml" could appear beside the old file; the
    // listing rules that out.
    QCOMPARE(QDir(Sandbox.Path("Layer")).entryList(QDir::Files), QStringList({ "Config.XML" }));
    const QDomElement Root = LoadXmlDocument(Sandbox.Path("Layer/Config.XML")).documentElement();
    QCOMPARE(Root.tagName(), QStringLiteral("layer"));
    QCOMPARE(Root.firstChildElement("caption").text(), QStringLiteral("New"));
    QCOMPARE(Root.firstChildElement("x").text(), QStringLiteral("kept"));
    // The old file had no "conditions" element, so the update has to add it.
    QCOMPARE(Root.firstChildElement("conditions").firstChildElement("condition").text(), QStringLiteral("none"));
}

QTEST_MAIN(TestMainlayerConfig)
#include "tst_mainlayerconfig.moc"
