#include "common/sandbox.h"
#include "model/kivoerror.h"
#include "model/xmlutils.h"

#include <QtTest>

// Reading the program's XML files: a file nested far deeper than any file
// of the program is refused before a document is built; writing: a document
// that would not read back is not written.
class TestXmlUtils : public QObject
{
    Q_OBJECT

private slots:
    void NestingDepth_data();
    void NestingDepth();
    void DocumentThatWouldNotReadBackIsNotWritten();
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

// The reader takes a NUL in a processing instruction at the very start of
// the file; after the declaration that the writer puts first, it would not.
void TestXmlUtils::DocumentThatWouldNotReadBackIsNotWritten()
{
    TSandbox Sandbox;
    const QByteArray Content("<?x\0?><gslayer>\n<caption>a</caption>\n</gslayer>", 47);
    const QString File = Sandbox.WriteFile(QStringLiteral("config.xml"), Content);
    QDomDocument Document = LoadXmlDocument(File);
    SetElementText(Document.documentElement().firstChildElement(QStringLiteral("caption")), QStringLiteral("b"));
    const TWriteResult Result = SaveXmlDocument(Document, File);
    QVERIFY(!Result.Ok());
    QVERIFY2(
        Result.Why().startsWith(QStringLiteral("the document would not read back as XML")), qPrintable(Result.Why()));
    QCOMPARE(FileContent(File), Content);
}

QTEST_GUILESS_MAIN(TestXmlUtils)
#include "tst_xmlutils.moc"
