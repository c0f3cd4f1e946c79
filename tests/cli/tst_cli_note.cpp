/*
 * Runs the command line tool through RunCli against RTF and plain text fixtures, then checks exit
 * code, standard output, standard error and written files. Qt Test calls init before each test
 * function and each data row, so a case starts with its own empty temporary directory. WriteNote
 * puts the fixture there, and one shared note feeds the form, round-trip and failure tests. The
 * expected JSON is built by the Run and Paragraph helpers and compared as a whole object.
 */
#include "clirun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

// "kivo-cli note": a note read as the editor reads it and written as JSON,
// HTML, plain text or RTF, to standard output or a file.
class TestCliNote : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: a slot ending in _data fills the table for the slot
    // without that suffix, so the two must be renamed together.
    void init();
    void JsonForm();
    void OtherForms_data();
    void OtherForms();
    void RtfFormReadsBackTheSame();
    void OutputFile();
    void Failures_data();
    void Failures();

private:
    QString WriteNote(const QByteArray &Bytes);
    std::unique_ptr<QTemporaryDir> FDir;
};

namespace {

// The two \par around \pard give an empty second paragraph, and \pard drops the centring but not
// the font, size or colour, so "end" is still red Courier New.
const QByteArray Note = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}{\\colortbl;\\red255\\green0\\blue0;}"
                        "\\qc\\b Hi \\b0\\f1\\fs20\\cf1 red\\line x\\tab y\\par\\pard\\par end\\par}";

// Italic and underline are fixed at false because the note sets neither. Color is a QJsonValue so
// that a run without a colour can expect null.
QJsonObject Run(const QString &Text, bool Bold, double Size, const QJsonValue &Color, const QString &Font)
{
    return { { QStringLiteral("text"), Text }, { QStringLiteral("bold"), Bold }, { QStringLiteral("italic"), false },
        { QStringLiteral("underline"), false }, { QStringLiteral("size"), Size }, { QStringLiteral("color"), Color },
        { QStringLiteral("font"), Font } };
}

QJsonObject Paragraph(const QString &Text, const QString &Align, const QJsonArray &Runs)
{
    return { { QStringLiteral("text"), Text }, { QStringLiteral("align"), Align }, { QStringLiteral("runs"), Runs } };
}

} // namespace

void TestCliNote::init()
{
    // Assigning the new directory destroys the previous one, which deletes its files from disk.
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
}

// Every call writes the same file name and truncates it, so a second call in one test replaces the
// first note. The file is closed on return, before the tool opens it.
QString TestCliNote::WriteNote(const QByteArray &Bytes)
{
    const QString File = FDir->filePath(QStringLiteral("notice.rtf"));
    QFile Out(File);
    // QVERIFY returns without a value and cannot be used in a function that returns a string,
    // hence qFatal, which ends the whole test run.
    if (!Out.open(QIODevice::WriteOnly) || Out.write(Bytes) != Bytes.size())
        qFatal("cannot write the note fixture");
    return File;
}

void TestCliNote::JsonForm()
{
    const TCliRun Result = RunCli({ QStringLiteral("note"), WriteNote(Note) });
    QCOMPARE(Result.ExitCode, 0);
    QCOMPARE(Result.Errors, QString());
    QCOMPARE(Result.JsonProblem, QString());
    // RTF sizes are half-points: \fs20 becomes 10, while "Hi ", with no \fs before it, gets 12.
    // \line stays inside its paragraph as U+2028, and the last \par adds no fourth paragraph.
    const QJsonObject Expected { { QStringLiteral("paragraphs"),
        QJsonArray { Paragraph(QStringLiteral("Hi red\u2028x\ty"), QStringLiteral("center"),
                         { Run(QStringLiteral("Hi "), true, 12, QJsonValue::Null, QStringLiteral("Arial")),
                             Run(QStringLiteral("red\u2028x\ty"), false, 10, QStringLiteral("#ff0000"),
                                 QStringLiteral("Courier New")) }),
            Paragraph(QString(), QStringLiteral("left"), {}),
            Paragraph(QStringLiteral("end"), QStringLiteral("left"),
                { Run(QStringLiteral("end"), false, 10, QStringLiteral("#ff0000"),
                    QStringLiteral("Courier New")) }) } } };
    QCOMPARE(Result.Json, Expected);
}

void TestCliNote::OtherForms_data()
{
    QTest::addColumn<QString>("Form");
    QTest::addColumn<QByteArray>("Contains");
    // The line break and the paragraph ends all become \n here, so the empty paragraph shows as a
    // blank line before "end".
    QTest::newRow("txt") << QStringLiteral("txt") << QByteArray("Hi red\nx\ty\n\nend\n");
    QTest::newRow("html") << QStringLiteral("html") << QByteArray("color:#ff0000;\">red<br />x\ty</span>");
    QTest::newRow("rtf") << QStringLiteral("rtf") << QByteArray("\\pard\\qc \\plain\\f0\\fs24\\b\\cf0 Hi ");
}

void TestCliNote::OtherForms()
{
    QFETCH(QString, Form);
    QFETCH(QByteArray, Contains);
    const TCliRun Result = RunCli({ QStringLiteral("note"), WriteNote(Note), QStringLiteral("--to"), Form });
    QCOMPARE(Result.ExitCode, 0);
    QCOMPARE(Result.Errors, QString());
    QVERIFY2(Result.Output.contains(Contains), Result.Output.constData());
}

void TestCliNote::RtfFormReadsBackTheSame()
{
    // The two files need different names, since the original is read again after the rewrite.
    // Their JSON is compared, not their bytes, so the RTF may be laid out differently.
    const QString Original = WriteNote(Note);
    const QString Rewritten = FDir->filePath(QStringLiteral("rewritten.rtf"));
    QCOMPARE(RunCli({ QStringLiteral("note"), Original, QStringLiteral("--to"), QStringLiteral("rtf"),
                        QStringLiteral("-o"), Rewritten })
                 .ExitCode,
        0);
    const TCliRun Before = RunCli({ QStringLiteral("note"), Original });
    const TCliRun After = RunCli({ QStringLiteral("note"), Rewritten });
    QCOMPARE(After.ExitCode, 0);
    QCOMPARE(After.Json, Before.Json);
}

void TestCliNote::OutputFile()
{
    const QString Out = FDir->filePath(QStringLiteral("note.json"));
    // Input without an RTF header is taken as plain text, and \r\n counts as one break: two
    // paragraphs, not three.
    const TCliRun Result = RunCli({ QStringLiteral("note"), WriteNote("plain\r\ntext"), QStringLiteral("-o"), Out });
    QCOMPARE(Result.ExitCode, 0);
    QCOMPARE(Result.Output, QByteArray());
    QFile Written(Out);
    QVERIFY(Written.open(QIODevice::ReadOnly));
    const QJsonArray Paragraphs = QJsonDocument::fromJson(Written.readAll())[QLatin1String("paragraphs")].toArray();
    QCOMPARE(Paragraphs.size(), 2);
    QCOMPARE(Paragraphs[1][QLatin1String("text")].toString(), QStringLiteral("text"));
}

void TestCliNote::Failures_data()
{
    QTest::addColumn<QStringList>("Arguments");
    QTest::addColumn<int>("ExitCode");
    QTest::addColumn<QString>("Error");
    // Exit codes expected below: 1 when the note can't be read, 2 for wrong arguments, 4 when the
    // output can't be written.
    QTest::newRow("missing note") << QStringList { QStringLiteral("note"), QStringLiteral("/nonexistent/notice.rtf") }
                                  << 1 << QStringLiteral("kivo-cli: cannot read '/nonexistent/notice.rtf'");
    QTest::newRow("no note") << QStringList { QStringLiteral("note") } << 2
                             << QStringLiteral("kivo-cli: no note file given");
    // The fixture never creates x.rtf, so exit code 2 rather than 1 also shows that options are
    // checked before the note is read.
    QTest::newRow("unknown form") << QStringList { QStringLiteral("note"), QStringLiteral("x.rtf"),
        QStringLiteral("--to"), QStringLiteral("pdf") }
                                  << 2 << QStringLiteral("kivo-cli: --to needs json, html, txt or rtf, not 'pdf'");
    QTest::newRow("map option") << QStringList { QStringLiteral("note"), QStringLiteral("x.rtf"),
        QStringLiteral("--select"), QStringLiteral("a=b") }
                                << 2 << QStringLiteral("kivo-cli: unknown option '--select'");
    QTest::newRow("unwritable output") << QStringList { QStringLiteral("note"), QStringLiteral("NOTE"),
        QStringLiteral("-o"), QStringLiteral("/nonexistent/out.json") }
                                       << 4 << QStringLiteral("kivo-cli: cannot write '/nonexistent/out.json'");
    QTest::newRow("note of 2 GB") << QStringList { QStringLiteral("note"), QStringLiteral("HUGE") } << 1
                                  << QStringLiteral("kivo-cli: \"HUGE\" is not read: it is 2048.0 MB, more than the "
                                                    "256.0 MB such a file may have.");
}

void TestCliNote::Failures()
{
    QFETCH(QStringList, Arguments);
    QFETCH(int, ExitCode);
    QFETCH(QString, Error);
    // The match is case-sensitive, so the "note" subcommand is left alone and only the NOTE
    // placeholder becomes a path.
    Arguments.replaceInStrings(QStringLiteral("NOTE"), WriteNote(Note));
    const QString Huge = FDir->filePath(QStringLiteral("huge.rtf"));
    // The file must exist before resize can extend it. The qint64 matters: 2 << 30 is 2147483648,
    // one more than a 32-bit int holds, and equals the 2048.0 MB in the message.
    QVERIFY(QFile(Huge).open(QIODevice::WriteOnly) && QFile::resize(Huge, qint64(2) << 30)); // sparse
    Arguments.replaceInStrings(QStringLiteral("HUGE"), Huge);
    Error.replace(QStringLiteral("HUGE"), Huge);
    const TCliRun Result = RunCli(Arguments);
    QCOMPARE(Result.ExitCode, ExitCode);
    QCOMPARE(Result.Output, QByteArray());
    // Only the start is compared, so further text may follow the message.
    QVERIFY2(Result.Errors.startsWith(Error), qPrintable(Result.Errors));
}

// The class is declared in a .cpp file, so its moc output has to be included after it for the
// meta-object code to be compiled.
QTEST_MAIN(TestCliNote)
#include "tst_cli_note.moc"
