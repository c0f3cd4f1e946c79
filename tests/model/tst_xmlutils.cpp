#include "common/sandbox.h"
#include "model/filesizelimit.h"
#include "model/kivoerror.h"
#include "model/xmlutils.h"

#include <QFile>
#include <QtTest>

// Reading the program's XML files: a file nested far deeper or one far
// larger than any file of the program is refused before a document is built;
// writing: a document that would not read back is not written.
class TestXmlUtils : public QObject
{
    Q_OBJECT

private slots:
    void NestingDepth_data();
    void NestingDepth();
    void FileSize_data();
    void FileSize();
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

void TestXmlUtils::FileSize_data()
{
    QTest::addColumn<qint64>("Size");
    QTest::addColumn<QString>("Problem");
    QTest::newRow("at the limit") << MaxXmlFileBytes << QStringLiteral("is not valid XML");
    QTest::newRow("1 MB beyond") << MaxXmlFileBytes + (1 << 20)
                                 << QStringLiteral("is not read: it is 65.0 MB, more than the 64.0 MB such a file "
                                                   "may have.");
    QTest::newRow("300 MB") << (qint64(300)
        << 20) << QStringLiteral("is not read: it is 300.0 MB, more than the 64.0 MB such a file may have.");
}

// Sparse files of zeros: one the size of the limit is read (and is no XML),
// a larger one is refused unread.
void TestXmlUtils::FileSize()
{
    QFETCH(qint64, Size);
    QFETCH(QString, Problem);
    TSandbox Sandbox;
    const QString File = Sandbox.WriteFile(QStringLiteral("config.xml"));
    QVERIFY(QFile::resize(File, Size));
    try {
        LoadXmlDocument(File);
        QFAIL("the file was loaded");
    } catch (const EKivoError &Error) {
        QVERIFY2(
            Error.Message().startsWith(QStringLiteral("\"%1\" %2").arg(File, Problem)), qPrintable(Error.Message()));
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
