#include "common/sandbox.h"
#include "model/kivoerror.h"
#include "model/xmlutils.h"

#include <QtTest>

// Reading the program's XML files: a file nested far deeper than any file
// of the program is refused before a document is built.
class TestXmlUtils : public QObject
{
    Q_OBJECT

private slots:
    void NestingDepth_data();
    void NestingDepth();
};

namespace {

// A document element holding Depth - 1 nested elements, the innermost with text.
QByteArray Nested(int Depth)
{
    return QByteArray("<a>").repeated(Depth) + "text" + QByteArray("</a>").repeated(Depth);
}

} // namespace

void TestXmlUtils::NestingDepth_data()
{
    QTest::addColumn<int>("Depth");
    QTest::addColumn<bool>("Refused");
    QTest::newRow("a program file's depth") << 4 << false;
    QTest::newRow("at the limit") << 256 << false;
    QTest::newRow("one level beyond") << 257 << true;
    QTest::newRow("20 000 levels") << 20000 << true;
}

void TestXmlUtils::NestingDepth()
{
    QFETCH(int, Depth);
    QFETCH(bool, Refused);
    TSandbox Sandbox;
    const QString File = Sandbox.WriteFile(QStringLiteral("config.xml"), Nested(Depth));
    try {
        const QDomDocument Document = LoadXmlDocument(File);
        QVERIFY(!Refused);
        QCOMPARE(Document.documentElement().text(), QStringLiteral("text"));
    } catch (const EKivoError &Error) {
        QVERIFY2(Refused, qPrintable(Error.Message()));
        QCOMPARE(Error.Message(),
            QStringLiteral("\"%1\" is not read: its elements are nested more than 256 levels deep").arg(File));
    }
}

QTEST_GUILESS_MAIN(TestXmlUtils)
#include "tst_xmlutils.moc"
