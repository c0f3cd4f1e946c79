/*
 * Feeds byte strings to ReadRtf and compares the document it fills with an expected text. Most
 * snippets are wrapped by Rtf in a fixed font and colour table and compared through NoteSummary,
 * which also shows alignment and formatting; the tests for dropped content, plain text and damage
 * compare the bare text and the flags ReadRtf returns. Files stored as fixtures go through the
 * same reader at the end. Rows are independent of each other, as each one reads into a new
 * document.
 */
#include "notesummary.h"

#include "model/rtfreader.h"

#include <QRandomGenerator>
#include <QTextDocument>
#include <QtTest>

// Reading notes as RTF writers produce them: one snippet per rule, content
// that the document cannot show, plain-text files and damaged bytes.
class TestRtfReader : public QObject
{
    Q_OBJECT

private slots:
    void Snippets_data();
    void Snippets();
    void DroppedContent_data();
    void DroppedContent();
    void PlainText_data();
    void PlainText();
    void DamagedBytesShowWhatWasRead_data();
    void DamagedBytesShowWhatWasRead();
    void BinaryGarbage();
    void WrittenByOtherPrograms_data();
    void WrittenByOtherPrograms();
    void ReadingReplacesTheDocumentAndKeepsUndo();
};

namespace {

// A document with Arial as font 0, Courier New as font 1, and red and blue
// as colours 1 and 2, around Body.
QByteArray Rtf(const QByteArray &Body, const QByteArray &Header = "\\ansi")
{
    // The colour table starts with a lone semicolon: entry 0 is empty and stands for the automatic
    // colour, which moves red to 1 and blue to 2. Font 0 states charset 0 while font 1 states
    // none, which matters to the code page rows. Header goes before the font table.
    return "{\\rtf1" + Header + "\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fmodern Courier New;}}"
        + "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n" + Body + "}";
}

// Calls NoteSummary without a font name, so text in Arial shows no font: "[x]" is Arial,
// "[x]{Courier New}" is not.
QString Summary(const QByteArray &Bytes)
{
    QTextDocument Document;
    ReadRtf(Bytes, Document);
    return NoteSummary(Document);
}

} // namespace

// Expected has one line per paragraph: an alignment prefix unless it is left, then [text]{marks}
// for each run. Marks appear just where a run differs from 12 points, Arial, no colour and no
// style.
void TestRtfReader::Snippets_data()
{
    QTest::addColumn<QByteArray>("Bytes");
    QTest::addColumn<QString>("Expected");
    // Groups and destinations.
    QTest::newRow("text") << Rtf("Hello world") << QStringLiteral("[Hello world]");
    // The space after \b ends the control word and is swallowed, while the one after the closing
    // brace is text and belongs to the next run.
    QTest::newRow("group restores formatting") << Rtf("{\\b bold} plain") << QStringLiteral("[bold]{b}[ plain]");
    // \* lets a reader skip a destination it does not know. The skipping has to count nested
    // braces, or "text" would show up.
    QTest::newRow("ignorable destination")
        << Rtf("{\\*\\unknownthing hidden {nested} text}shown") << QStringLiteral("[shown]");
    // These groups have no \*, so the reader must know them by name to keep their text out of the
    // body.
    QTest::newRow("stylesheet and info") << Rtf(
        "{\\stylesheet{\\s0\\f1 Normal;}{\\s1 heading 1;}}{\\info{\\title T}{\\author A}}body")
                                         << QStringLiteral("[body]");
    QTest::newRow("generator") << Rtf("{\\*\\generator Riched20 10.0.19041;}x") << QStringLiteral("[x]");
    QTest::newRow("field shows its result")
        << Rtf("{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}}") << QStringLiteral("[link]");
    QTest::newRow("picture") << Rtf("a{\\pict\\pngblip\\picw10 89504e470d0a}b") << QStringLiteral("[ab]");
    // With no braces around the entries, the semicolon ends one font and the next \f starts
    // another.
    QTest::newRow("font table without inner groups")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl\\f0\\fnil Arial;\\f1\\froman Times New Roman;}\\f1 x}")
        << QStringLiteral("[x]{Times New Roman}");
    // Groups nested in a font entry hold other data, before or after the name; the text directly
    // in the entry gives "Georgia".
    QTest::newRow("alternative font name is not the name")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\froman{\\*\\panose 02020603}Georgia{\\*\\falt Times};}}\\f0 x}")
        << QStringLiteral("[x]{Georgia}");
    // Code pages.
    QTest::newRow("default code page 1252") << Rtf("\\'e4\\'80\\'93") << QStringLiteral("[ä€“]");
    // The font states no charset, so the document's code page applies: C0 is А and E1 is б in
    // 1251.
    QTest::newRow("ansicpg 1251") << QByteArray("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 Arial;}}\\'c0\\'e1}")
                                  << QStringLiteral("[Аб]");
    // The same byte C0 gives À here, because font 0 of Rtf states charset 0, and that overrides
    // \ansicpg.
    QTest::newRow("charset 0 is 1252 under ansicpg 1251")
        << Rtf("\\'c0", "\\ansi\\ansicpg1251") << QStringLiteral("[À]");
    // One byte, two meanings: B9 is № in 1251 and ą in the code page of charset 238. Both fonts
    // are called Arial, so the text forms a single run.
    QTest::newRow("font charset wins over ansicpg") << QByteArray(
        "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 Arial;}{\\f2\\fcharset238 Arial;}}"
        "\\'b9\\f2\\'b9}") << QStringLiteral("[№ą]");
    QTest::newRow("charsets 161 162 204 238")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset161 A;}{\\f1\\fcharset162 A;}{\\f2\\fcharset204 A;}"
                      "{\\f3\\fcharset238 A;}}\\f0\\'c1\\f1\\'d0\\f2\\'c0\\f3\\'8a}")
        << QStringLiteral("[ΑĞАŠ]{A}");
    // Each character arrives as two separate hex escapes, so the lead byte has to wait for its
    // partner: 82 A0 gives あ, C4 E3 gives 你.
    QTest::newRow("double-byte charsets 128 and 134") << QByteArray(
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset128 M;}{\\f1\\fcharset134 S;}}"
        "\\f0\\'82\\'a0\\f1\\'c4\\'e3}") << QStringLiteral("[あ]{M}[你]{S}");
    QTest::newRow("raw high bytes follow the code page")
        << Rtf("\xe4\xfc", "\\ansi\\ansicpg1252") << QStringLiteral("[äü]");
    QTest::newRow("control characters are no part of a font name")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Cour\\'01ier New\\'7f;}}\\f0 x}") << QStringLiteral("[x]{Courier New}");
    // The name's bytes are decoded with the entry's own \fcharset, not with the document's code
    // page.
    QTest::newRow("font name in its charset")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset204 \\'c0\\'f0\\'e8\\'e0\\'eb;}}\\f0 x}")
        << QStringLiteral("[x]{Ариал}");
    // Unicode.
    QTest::newRow("u with fallback") << Rtf("\\u228?x") << QStringLiteral("[äx]");
    // A hex escape counts as one fallback character; if it did not, the euro sign would appear
    // twice.
    QTest::newRow("u with hex fallback") << Rtf("\\u8364\\'80!") << QStringLiteral("[€!]");
    QTest::newRow("uc2") << Rtf("\\uc2\\u1046??x") << QStringLiteral("[Жx]");
    // With no fallback to skip, the space just ends the number and x stays.
    QTest::newRow("uc0") << Rtf("\\uc0\\u1046 x") << QStringLiteral("[Жx]");
    // Inside the group two characters are skipped, a and b. After it the count is back to 1, so c
    // goes and d stays.
    QTest::newRow("uc is scoped by groups") << Rtf("{\\uc2\\u228 ab}\\u228 cd") << QStringLiteral("[ääd]");
    // Three characters are due but the brace comes after one; skipping stops there and b is kept.
    QTest::newRow("fallback ends at a group") << Rtf("{\\uc3\\u228 a}b") << QStringLiteral("[äb]");
    QTest::newRow("negative u") << Rtf("\\u-4064?") << QStringLiteral("[\uF020]");
    // -10179 and -8704 become 55357 and 56832, the two halves (D83D, DE00) of one character. The
    // next row writes the same halves unsigned.
    QTest::newRow("surrogates as negative numbers") << Rtf("\\u-10179?\\u-8704?") << QStringLiteral("[😀]");
    QTest::newRow("surrogates above 32767") << Rtf("\\u55357?\\u56832?") << QStringLiteral("[😀]");
    // The four bytes after the delimiting space are x } { and a backslash. They must be skipped
    // raw, since parsing them would upset the group nesting; " b" is what remains.
    QTest::newRow("bin") << Rtf("a\\bin4 x}{\\ b") << QStringLiteral("[a b]");
    // Character formatting.
    QTest::newRow("bold and its 0 form") << Rtf("\\b bold \\b0 plain") << QStringLiteral("[bold ]{b}[plain]");
    QTest::newRow("italic") << Rtf("\\i it\\i0 x") << QStringLiteral("[it]{i}[x]");
    QTest::newRow("underline forms") << Rtf("\\ul a\\ul0 b\\ul c\\ulnone d\\uldb e\\ul1 f")
                                     << QStringLiteral("[a]{u}[b][c]{u}[d][ef]{u}");
    // \plain drops the font, size and colour along with the styles.
    QTest::newRow("plain") << Rtf("\\b\\i\\ul\\f1\\fs40\\cf1 x\\plain y")
                           << QStringLiteral("[x]{b,i,u,s20,#ff0000,Courier New}[y]");
    // \fs counts half points, so 19 is 9.5 points; \cf0 returns to the automatic colour.
    QTest::newRow("font size and colour")
        << Rtf("\\fs19 a\\cf2 b\\cf0 c") << QStringLiteral("[a]{s9.5}[b]{s9.5,#0000ff}[c]{s9.5}");
    // Control words must be matched by their whole name: each of these starts or ends like one
    // that is handled, and none may change x.
    QTest::newRow("look-alike words") << Rtf("\\af1\\afs40\\ab\\ai\\ulc1\\cb2\\fi-200\\uld0 x")
                                      << QStringLiteral("[x]");
    // Paragraphs.
    QTest::newRow("alignments") << Rtf("\\qc c\\par\\qr r\\par\\qj j\\par\\ql l\\par")
                                << QStringLiteral("center:[c]\nright:[r]\njustify:[j]\n[l]");
    QTest::newRow("pard resets the alignment") << Rtf("\\qc a\\par\\pard b") << QStringLiteral("center:[a]\n[b]");
    // No \par closes this paragraph, so its alignment has to be applied when the input ends.
    QTest::newRow("alignment of a last paragraph without par")
        << Rtf("a\\par\\qr b") << QStringLiteral("[a]\nright:[b]");
    QTest::newRow("last par opens no paragraph") << Rtf("a\\par b\\par") << QStringLiteral("[a]\n[b]");
    // Three \par give three paragraphs, the first and last of them empty; just the paragraph that
    // the final \par would open is left out.
    QTest::newRow("empty paragraphs") << Rtf("\\par a\\par\\par") << QStringLiteral("\n[a]\n");
    QTest::newRow("empty document") << Rtf("") << QString();
    // A backslash before a line end acts as \par, and CR LF together count as one break, not two.
    QTest::newRow("backslash before a line end") << Rtf("a\\\r\nb") << QStringLiteral("[a]\n[b]");
    QTest::newRow("CR and LF are no text") << Rtf("a\r\nb\rc\nd") << QStringLiteral("[abcd]");
    // Special characters.
    QTest::newRow("line and tab") << Rtf("a\\line b\\tab c\td") << QStringLiteral("[a\u2028b\tc\td]");
    QTest::newRow("control symbols") << Rtf("a\\~b\\-c\\_d\\\\\\{\\}")
                                     << QStringLiteral("[a\u00A0b\u00ADc\u2011d\\{}]");
    QTest::newRow("typographic words") << Rtf("\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote")
                                       << QStringLiteral("[—–•‘’“”]");
    // The end.
    QTest::newRow("NUL after the last brace") << Rtf("x") + QByteArray(1, '\0') << QStringLiteral("[x]");
    QTest::newRow("bytes after the last brace") << Rtf("x") + "tail}" << QStringLiteral("[x]");
    QTest::newRow("byte-order mark before") << "\xEF\xBB\xBF" + Rtf("x") << QStringLiteral("[x]");
}

void TestRtfReader::Snippets()
{
    QFETCH(QByteArray, Bytes);
    QFETCH(QString, Expected);
    QCOMPARE(Summary(Bytes), Expected);
}

void TestRtfReader::DroppedContent_data()
{
    QTest::addColumn<QByteArray>("Bytes");
    QTest::addColumn<bool>("Dropped");
    QTest::addColumn<QString>("Text");
    // Document information that was never visible in the text does not count as dropped.
    QTest::newRow("text only") << Rtf("{\\*\\generator x;}{\\info{\\title t}}a") << false << QStringLiteral("a");
    QTest::newRow("picture") << Rtf("a{\\pict\\wmetafile8 0100}") << true << QStringLiteral("a");
    // \shppict is starred, yet it cannot be skipped like an unknown destination: the picture
    // inside must still set DroppedContent.
    QTest::newRow("starred picture") << Rtf("a{\\*\\shppict{\\pict\\pngblip 89}}{\\nonshppict{\\pict 00}}") << true
                                     << QStringLiteral("a");
    // The object's \result text is left out together with the object, hence "a" alone.
    QTest::newRow("object") << Rtf("a{\\object\\objemb{\\*\\objdata 0102}{\\result b}}") << true << QStringLiteral("a");
    // Cells become text followed by a tab and \row ends the paragraph. The text survives, but the
    // table does not, so this counts as dropped.
    QTest::newRow("table") << Rtf("\\trowd\\cellx1000\\cellx2000\\intbl a\\cell b\\cell\\row c") << true
                           << QStringLiteral("a\tb\t\nc");
    QTest::newRow("footnote") << Rtf("a{\\footnote note}") << true << QStringLiteral("a");
    QTest::newRow("header") << Rtf("{\\header top}a") << true << QStringLiteral("a");
}

void TestRtfReader::DroppedContent()
{
    QFETCH(QByteArray, Bytes);
    QFETCH(bool, Dropped);
    QFETCH(QString, Text);
    QTextDocument Document;
    const TRtfReading Reading = ReadRtf(Bytes, Document);
    QVERIFY(Reading.WasRtf);
    QCOMPARE(Reading.DroppedContent, Dropped);
    QCOMPARE(Document.toPlainText(), Text);
}

void TestRtfReader::PlainText_data()
{
    QTest::addColumn<QByteArray>("Bytes");
    QTest::addColumn<QString>("Text");
    // The literal is split after \x9f because the following e would be taken as another hex digit.
    // The last line break opens no further paragraph.
    QTest::newRow("utf-8 with crlf") << QByteArray("Gr\xc3\xbc\xc3\x9f"
                                                   "e\r\nzwei\r\n")
                                     << QStringLiteral("Grüße\nzwei");
    // FC cannot occur in UTF-8, so the bytes are read as windows-1252 instead, where 80 is the
    // euro sign.
    QTest::newRow("windows-1252") << QByteArray("Gr\xfc\xdf"
                                                "e \x80\n")
                                  << QStringLiteral("Grüße €");
    QTest::newRow("braces but no rtf") << QByteArray("{\\b not rtf}") << QStringLiteral("{\\b not rtf}");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestRtfReader::PlainText()
{
    QFETCH(QByteArray, Bytes);
    QFETCH(QString, Text);
    QTextDocument Document;
    const TRtfReading Reading = ReadRtf(Bytes, Document);
    QVERIFY(!Reading.WasRtf);
    QVERIFY(!Reading.DroppedContent);
    QCOMPARE(Document.toPlainText(), Text);
}

void TestRtfReader::DamagedBytesShowWhatWasRead_data()
{
    QTest::addColumn<QByteArray>("Bytes");
    QTest::addColumn<QString>("Text");
    // Deep enough that a reader calling itself once per brace would be likely to run out of stack.
    const int Deep = 100000;
    QTest::newRow("deep nesting") << "{\\rtf1 a" + QByteArray(Deep, '{') + "deep" + QByteArray(Deep, '}') + "b}"
                                  << QStringLiteral("adeepb");
    QTest::newRow("deep nesting never closed")
        << "{\\rtf1 a" + QByteArray(Deep, '{') + "deep" << QStringLiteral("adeep");
    // The skipped braces must be counted exactly for b to show again after the group.
    QTest::newRow("deep skipped nesting")
        << "{\\rtf1 a{\\*\\x" + QByteArray(Deep, '{') + "no" + QByteArray(Deep, '}') + "}b}" << QStringLiteral("ab");
    // The count is the largest 32-bit int: adding it to a position would overflow, so it has to be
    // limited to the bytes left. These include the closing brace.
    QTest::newRow("huge bin") << QByteArray("{\\rtf1 a\\bin2147483647 xyz}") << QStringLiteral("a");
    // A negative count skips nothing, so the text after it is kept.
    QTest::newRow("negative bin") << QByteArray("{\\rtf1 a\\bin-5 xyz}") << QStringLiteral("axyz");
    QTest::newRow("huge numbers") << QByteArray("{\\rtf1 \\fs99999999999999\\uc99999999999\\u99999999999 a\\f-7 b}")
                                  << QStringLiteral("");
    // The input ends right after the digits, and the number still takes effect: 12 is U+000C.
    QTest::newRow("truncated in a word") << QByteArray("{\\rtf1 a\\par b\\u12") << QStringLiteral("a\nb\u000C");
    // One hex digit is not enough for a byte; the e is kept as text, as are both letters of \'zz
    // below.
    QTest::newRow("truncated in a hex byte") << QByteArray("{\\rtf1 a\\'e") << QStringLiteral("ae");
    QTest::newRow("truncated after a backslash") << QByteArray("{\\rtf1 a\\") << QStringLiteral("a");
    QTest::newRow("bad hex byte") << QByteArray("{\\rtf1 a\\'zzb}") << QStringLiteral("azzb");
    // The first closing brace ends the document, so further braces and b are ignored.
    QTest::newRow("more closes than opens") << QByteArray("{\\rtf1 a}}}}b") << QStringLiteral("a");
    QTest::newRow("only the start") << QByteArray("{\\rtf") << QString();
}

void TestRtfReader::DamagedBytesShowWhatWasRead()
{
    QFETCH(QByteArray, Bytes);
    QFETCH(QString, Text);
    QTextDocument Document;
    QVERIFY(ReadRtf(Bytes, Document).WasRtf);
    QCOMPARE(Document.toPlainText(), Text);
}

// Random bytes after the start, with many braces and backslashes among
// them, read to some document.
void TestRtfReader::BinaryGarbage()
{
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator Random(12);
    for (int Round = 0; Round < 20; ++Round) {
        QByteArray Bytes = "{\\rtf1 ";
        for (int I = 0; I < 50000; ++I) {
            // Values 0 to 2 pick a brace or a backslash, so at least three in eight bytes are
            // syntax; the other five draw from all 256 values.
            const quint32 Pick = Random.bounded(8);
            Bytes += Pick == 0 ? '{' : Pick == 1 ? '}' : Pick == 2 ? '\\' : char(Random.bounded(256));
        }
        QTextDocument Document;
        QVERIFY(ReadRtf(Bytes, Document).WasRtf);
    }
}

// Loading must not be an undo step: undo stays enabled for later edits, but nothing can bring back
// "old text".
void TestRtfReader::ReadingReplacesTheDocumentAndKeepsUndo()
{
    QTextDocument Document;
    Document.setPlainText(QStringLiteral("old text"));
    ReadRtf(Rtf("new"), Document);
    QCOMPARE(Document.toPlainText(), QStringLiteral("new"));
    QVERIFY(Document.isUndoRedoEnabled());
    QVERIFY(!Document.isUndoAvailable());
}

// Notes as LibreOffice writes them (with its styles, associated fonts and
// alternative font names) and in the Windows rich-edit style (code pages
// per font, list fallback text, a NUL after the last brace).
void TestRtfReader::WrittenByOtherPrograms_data()
{
    QTest::addColumn<QString>("File");
    // The font that NoteSummary leaves unnamed for this file, since the fixtures do not default to
    // Arial.
    QTest::addColumn<QString>("DefaultFont");
    QTest::addColumn<bool>("Dropped");
    QTest::addColumn<QString>("Expected");
    QTest::newRow("libreoffice") << QStringLiteral("libreoffice.rtf") << QStringLiteral("Liberation Sans") << false
                                 << QStringLiteral("center:[Hütte am See]{b,s18,Liberation Serif}\n"
                                                   "[Normal text, ]{s11}[kursiv]{i,s11}[, ]{s11}[unterstrichen]{u,s11}"
                                                   "[ und ]{s11}[rot]{s11,#c00000}[.]{s11}\n"
                                                   "right:[Zeile eins\u2028Zeile zwei]{s9,DejaVu Sans Mono}\n"
                                                   "justify:[Gruß € – Ωμέγα, Жук, Łódź]{b,i,s14,#1f4e79}\n"
                                                   "[Ende]");
    // The picture leaves two spaces behind, the ones that stood on either side of it.
    QTest::newRow("libreoffice table and picture")
        << QStringLiteral("libreoffice_table_picture.rtf") << QStringLiteral("Liberation Serif") << true
        << QStringLiteral("[Vorher]\n[A1\tB1\t]\n[Bild:  danach]\n[Nachher]");
    QTest::newRow("rich-edit") << QStringLiteral("richedit.rtf") << QStringLiteral("Calibri") << false
                               << QStringLiteral("center:[Überschrift]{b,s14}\n"
                                                 "[Straße mit ]{s11}[Farbe]{s11,#ff0000}[, ]{s11}[kursiv]{i,s11}"
                                                 "[ und ]{s11}[unterstrichen]{u,s11}[.]{s11}\n"
                                                 "[Привет]{s11,Arial}[ und ]{s11}[łódź]{s11,Tahoma}\n"
                                                 "[·\t]{s11,Symbol}[Punkt eins]{s11}\n"
                                                 "right:[rechts€ \uF0B7]{s9,#00b050}");
}

void TestRtfReader::WrittenByOtherPrograms()
{
    QFETCH(QString, File);
    QFETCH(QString, DefaultFont);
    QFETCH(bool, Dropped);
    QFETCH(QString, Expected);
    // KIVO_NOTE_FIXTURES has to be defined as a string literal, because it is joined with "/" at
    // compile time.
    QFile Note(QStringLiteral(KIVO_NOTE_FIXTURES "/") + File);
    QVERIFY(Note.open(QIODevice::ReadOnly));
    QTextDocument Document;
    const TRtfReading Reading = ReadRtf(Note.readAll(), Document);
    QVERIFY(Reading.WasRtf);
    QCOMPARE(Reading.DroppedContent, Dropped);
    QCOMPARE(NoteSummary(Document, DefaultFont), Expected);
}

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
