/*
 * Builds documents from short descriptions of paragraphs and runs, writes them with WriteRtf and
 * checks the result in two ways: directly, by looking for expected bytes, and through ReadRtf, by
 * comparing the document read back with the original. Fill and Format turn the descriptions into a
 * QTextDocument using the marks NoteSummary prints, so one spelling serves for input and
 * expectation. The last test starts from raw bytes instead and asks that a second reading and
 * writing change nothing.
 */
#include "notesummary.h"

#include "model/notejson.h"
#include "model/rtfreader.h"
#include "model/rtfwriter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <algorithm>

// Writing notes as RTF: the escapes of plain 7-bit RTF, and documents that
// come back from the reader with the same paragraphs and runs.
class TestRtfWriter : public QObject
{
    Q_OBJECT

private slots:
    void Escapes_data();
    void Escapes();
    void RoundTrip_data();
    void RoundTrip();
    void FormattingIsWrittenOnlyWhereItChanges();
    void ANoteReadAndWrittenAgainStaysTheSame_data();
    void ANoteReadAndWrittenAgainStaysTheSame();
};

namespace {

// One run: its text and a format spelled "b,i,u,s14,#ff0000,Courier New"
// as NoteSummary writes it (Arial, 12 points where nothing is given).
struct TRun
{
    QString Text;
    // Separated by commas, so a font name given here cannot contain one.
    QString Marks;
};

// One paragraph: its alignment and runs.
struct TParagraph
{
    // The default makes {} an empty, left-aligned paragraph in the tables below.
    Qt::Alignment Alignment = Qt::AlignLeft;
    std::vector<TRun> Runs;
};

// Starts from Arial at 12 points and applies the marks in turn. Whatever fits no other mark is a
// font name, so a name may not start with a small s or with #: "Schrift Ä" works because of its
// capital S.
QTextCharFormat Format(const QString &Marks)
{
    QTextCharFormat Format;
    Format.setFontFamilies(QStringList { QStringLiteral("Arial") });
    Format.setFontPointSize(12);
    for (const QString &Mark : Marks.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (Mark == QLatin1String("b"))
            Format.setFontWeight(QFont::Bold);
        else if (Mark == QLatin1String("i"))
            Format.setFontItalic(true);
        else if (Mark == QLatin1String("u"))
            Format.setFontUnderline(true);
        else if (Mark.startsWith(QLatin1Char('s')))
            Format.setFontPointSize(Mark.mid(1).toDouble());
        else if (Mark.startsWith(QLatin1Char('#')))
            Format.setForeground(QColor(Mark));
        else
            Format.setFontFamilies(QStringList { Mark });
    }
    return Format;
}

void Fill(QTextDocument &Document, const std::vector<TParagraph> &Paragraphs)
{
    QTextCursor Cursor(&Document);
    for (size_t I = 0; I < Paragraphs.size(); ++I) {
        // A new document already has one block, so the first paragraph uses that one.
        if (I > 0)
            Cursor.insertBlock();
        // A fresh format is set for each paragraph, as insertBlock carries the previous block's
        // alignment over.
        QTextBlockFormat Block;
        Block.setAlignment(Paragraphs[I].Alignment);
        Cursor.setBlockFormat(Block);
        for (const TRun &Run : Paragraphs[I].Runs)
            Cursor.insertText(Run.Text, Format(Run.Marks));
    }
}

QByteArray Written(const QString &Text)
{
    QTextDocument Document;
    Fill(Document, { { Qt::AlignLeft, { { Text, {} } } } });
    return WriteRtf(Document);
}

} // namespace

// Allows the vector as a test data column; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::vector<TParagraph>)

void TestRtfWriter::Escapes_data()
{
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QByteArray>("Escaped");
    QTest::newRow("windows-1252 letter") << QStringLiteral("ä") << QByteArray("\\u228\\'e4");
    QTest::newRow("windows-1252 special") << QStringLiteral("€") << QByteArray("\\u8364\\'80");
    QTest::newRow("beyond windows-1252") << QStringLiteral("Ж") << QByteArray("\\u1046?");
    // FB01 is 64257, too large for a signed 16-bit number, so 65536 is subtracted: -1279.
    QTest::newRow("above 32767") << QStringLiteral("\uFB01") << QByteArray("\\u-1279?");
    QTest::newRow("surrogate pair") << QStringLiteral("😀") << QByteArray("\\u-10179?\\u-8704?");
    QTest::newRow("braces and backslash") << QStringLiteral("{\\}") << QByteArray("\\{\\\\\\}");
    // The space after \tab and \line ends the control word; without it the next letter would
    // become part of the word. Symbols such as \~ need none.
    QTest::newRow("tab and line break") << QStringLiteral("a\tb\u2028c") << QByteArray("a\\tab b\\line c");
    QTest::newRow("no-break space and soft hyphen") << QStringLiteral("a\u00A0b\u00ADc") << QByteArray("a\\~b\\-c");
}

void TestRtfWriter::Escapes()
{
    QFETCH(QString, Text);
    QFETCH(QByteArray, Escaped);
    const QByteArray Rtf = Written(Text);
    // The space in front and \par behind enclose the whole paragraph text, so extra output around
    // the escape fails as well.
    QVERIFY2(Rtf.contains(" " + Escaped + "\\par"), Rtf.constData());
    // Bytes from 80 up fail whether char is signed (they are negative) or unsigned (they exceed
    // 7F).
    QVERIFY(std::all_of(Rtf.begin(), Rtf.end(), [](char Byte) { return Byte > 0 && Byte < 0x7F; }));
}

void TestRtfWriter::RoundTrip_data()
{
    QTest::addColumn<std::vector<TParagraph>>("Paragraphs");
    QTest::addColumn<QString>("Summary");
    QTest::newRow("empty document") << std::vector<TParagraph> { {} } << QString();
    QTest::newRow("formatting") << std::vector<TParagraph> { { Qt::AlignLeft,
        { { QStringLiteral("plain "), {} }, { QStringLiteral("bold"), QStringLiteral("b") },
            { QStringLiteral(" all"), QStringLiteral("b,i,u,s9.5,#12ab34,Courier New") } } } }
                                << QStringLiteral("[plain ][bold]{b}[ all]{b,i,u,s9.5,#12ab34,Courier New}");
    // The empty last paragraph survives only if it gets its own \par, as the reader opens no
    // paragraph after the final one.
    QTest::newRow("alignments and empty paragraphs")
        << std::vector<TParagraph> { { Qt::AlignHCenter, { { QStringLiteral("c"), {} } } }, {},
               { Qt::AlignRight, { { QStringLiteral("r"), QStringLiteral("s20") } } },
               { Qt::AlignJustify, { { QStringLiteral("j"), {} } } }, {} }
        << QStringLiteral("center:[c]\n\nright:[r]{s20}\njustify:[j]\n");
    QTest::newRow("scripts and symbols") << std::vector<TParagraph> {
        { Qt::AlignLeft, { { QStringLiteral("Grüße € Ωμέγα Жук ąę 日本 😀 \\{}"), QStringLiteral("Times New Roman") } } }
    } << QStringLiteral("[Grüße € Ωμέγα Жук ąę 日本 😀 \\{}]{Times New Roman}");
    QTest::newRow("line breaks and tabs") << std::vector<TParagraph> {
        { Qt::AlignLeft, { { QStringLiteral("a\u2028b\tc"), QStringLiteral("#ff0000") } } }
    } << QStringLiteral("[a\u2028b\tc]{#ff0000}");
    QTest::newRow("font name beyond ASCII")
        << std::vector<TParagraph> { { Qt::AlignLeft, { { QStringLiteral("x"), QStringLiteral("Schrift Ä") } } } }
        << QStringLiteral("[x]{Schrift Ä}");
}

void TestRtfWriter::RoundTrip()
{
    QFETCH(std::vector<TParagraph>, Paragraphs);
    QFETCH(QString, Summary);
    QTextDocument Original;
    Fill(Original, Paragraphs);
    // Checks the built document first, so that a later mismatch points to writing or reading and
    // not to Fill.
    QCOMPARE(NoteSummary(Original), Summary);
    QTextDocument Read;
    const TRtfReading Reading = ReadRtf(WriteRtf(Original), Read);
    QVERIFY(Reading.WasRtf);
    QVERIFY(!Reading.DroppedContent);
    QCOMPARE(NoteSummary(Read), Summary);
    QCOMPARE(NoteJson(Read), NoteJson(Original));
}

void TestRtfWriter::FormattingIsWrittenOnlyWhereItChanges()
{
    QTextDocument Document;
    Fill(Document,
        { { Qt::AlignLeft, { { QStringLiteral("a"), QStringLiteral("b") } } },
            { Qt::AlignLeft, { { QStringLiteral("b"), QStringLiteral("b") }, { QStringLiteral("c"), {} } } } });
    const QByteArray Rtf = WriteRtf(Document);
    // One \plain for the bold a, which also covers b in the next paragraph, and one for the switch
    // back at c.
    QCOMPARE(Rtf.count("\\plain"), 2);
    // No run has a colour, so the table holds just the empty automatic entry.
    QVERIFY2(Rtf.contains("{\\colortbl ;}"), Rtf.constData());
    QVERIFY2(Rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"), Rtf.constData());
}

// Notes whose first writing dropped what RTF does not carry: read back and
// written again, they give the same bytes, so saving an unchanged note
// leaves its file alone.
void TestRtfWriter::ANoteReadAndWrittenAgainStaysTheSame_data()
{
    QTest::addColumn<QByteArray>("Note");
    QTest::newRow("paragraph of a NUL alone") << QByteArray(1, '\0');
    // The literal is split because \x02b would be read as a single hex escape.
    QTest::newRow("control characters between words") << QByteArray("a\x01\x02"
                                                                    "b\n\x7f\nc");
    // Without its control characters the first font name is empty and the second is Arial.
    QTest::newRow("control characters in a font name")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 \\'7f;}{\\f1 Ari\\'01al;}}\\f0 x\\f1 y}");
    // \{ is an escaped brace and thus text, so \fonttbl comes in the outer group and not in one of
    // its own.
    QTest::newRow("font table of a DEL after text") << QByteArray("{\\rtf\\{\\fonttbl\x7f}");
}

void TestRtfWriter::ANoteReadAndWrittenAgainStaysTheSame()
{
    QFETCH(QByteArray, Note);
    QTextDocument First;
    ReadRtf(Note, First);
    // The first writing is the reference, not Note itself, whose bytes may differ from it.
    const QByteArray Written = WriteRtf(First);
    QTextDocument Second;
    ReadRtf(Written, Second);
    QCOMPARE(WriteRtf(Second), Written);
}

QTEST_MAIN(TestRtfWriter)
#include "tst_rtfwriter.moc"
