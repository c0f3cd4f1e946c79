// Reading a large note, the RTF writer's output for about 5 MB of mixed
// formatting, into a text document, compared with QTextDocument::setHtml of
// the same content as HTML (the document's own toHtml). Both make the same
// document, each into a fresh QTextDocument per run.

#include "model/notejson.h"
#include "model/rtfreader.h"
#include "model/rtfwriter.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>

namespace {

// An aim rather than an exact size: Note() measures a trial and extrapolates from it, so the
// finished RTF only comes close to these 5242880 bytes.
constexpr qsizetype TargetRtfBytes = 5 * 1024 * 1024;

// Words outside ASCII, and ones with braces or a backslash, which RTF must escape, keep the reader
// from seeing plain text only.
const QStringList Words = { QStringLiteral("Hütte"), QStringLiteral("trail"), QStringLiteral("Gipfel"),
    QStringLiteral("lake"), QStringLiteral("Straße"), QStringLiteral("Жук"), QStringLiteral("Ωμέγα"),
    QStringLiteral("snow"), QStringLiteral("€ 12"), QStringLiteral("bridge"), QStringLiteral("Łódź"),
    QStringLiteral("north"), QStringLiteral("{x}"), QStringLiteral("path\\to") };
const QStringList Fonts = { QStringLiteral("Arial"), QStringLiteral("Times New Roman"), QStringLiteral("Courier New"),
    QStringLiteral("DejaVu Sans") };
const Qt::Alignment Alignments[] = { Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify };

// The draws come from the shared generator in a fixed order, so adding, dropping or reordering one
// changes the rest of the note and makes timings incomparable with earlier runs. Sizes run from 8
// to 24 points.
QTextCharFormat RandomFormat(QRandomGenerator &Random)
{
    QTextCharFormat Format;
    Format.setFontFamilies(QStringList { Fonts[Random.bounded(int(Fonts.size()))] });
    Format.setFontPointSize(8 + Random.bounded(17));
    Format.setFontWeight(Random.bounded(3) == 0 ? QFont::Bold : QFont::Normal);
    Format.setFontItalic(Random.bounded(4) == 0);
    Format.setFontUnderline(Random.bounded(6) == 0);
    // The other two thirds of the runs carry no foreground property at all, rather than an
    // explicit black.
    if (Random.bounded(3) == 0)
        Format.setForeground(QColor::fromRgb(Random.generate() & 0xFFFFFF));
    return Format;
}

QString RandomText(QRandomGenerator &Random)
{
    QString Text;
    const int Count = 1 + Random.bounded(8);
    for (int I = 0; I < Count; ++I) {
        Text += Words[Random.bounded(int(Words.size()))];
        const int Gap = Random.bounded(20);
        // One gap in twenty is a line separator, which breaks the line but stays inside the
        // paragraph, and one in twenty is a tab.
        Text += Gap == 0 ? QChar(QChar::LineSeparator) : Gap == 1 ? QChar(u'\t') : QChar(u' ');
    }
    return Text;
}

void AddParagraphs(QTextCursor &Cursor, QRandomGenerator &Random, int Count)
{
    for (int P = 0; P < Count; ++P) {
        // A new document already holds one empty block, which the first paragraph fills. On a
        // later call the cursor stands behind text, so the first new paragraph gets its own block.
        if (!Cursor.atStart())
            Cursor.insertBlock();
        QTextBlockFormat Block;
        Block.setAlignment(Alignments[Random.bounded(4)]);
        // Set for every paragraph, since insertBlock() carries over the format of the block
        // before.
        Cursor.setBlockFormat(Block);
        const int Runs = 1 + Random.bounded(12);
        for (int R = 0; R < Runs; ++R)
            Cursor.insertText(RandomText(Random), RandomFormat(Random));
    }
}

// The note, the same every run, as RTF and as HTML.
struct TNote
{
    QByteArray Rtf;
    QString Html;
};

const TNote &Note()
{
    static const TNote Made = [] {
        QTextDocument Document;
        QTextCursor Cursor(&Document);
        QRandomGenerator Random(77);
        const int Trial = 500;
        AddParagraphs(Cursor, Random, Trial);
        const qsizetype TrialBytes = WriteRtf(Document).size();
        // If the 500 trial paragraphs took 400000 bytes, 500 * 4842880 / 400000 gives 6053 more.
        // Multiplying first keeps the precision that an early whole-number division would lose.
        AddParagraphs(Cursor, Random, int(Trial * (TargetRtfBytes - TrialBytes) / TrialBytes));
        TNote Note { WriteRtf(Document), Document.toHtml() };
        QTextDocument FromRtf;
        ReadRtf(Note.Rtf, FromRtf);
        QTextDocument FromHtml;
        FromHtml.setHtml(Note.Html);
        // A mismatch is only reported here, and the benchmarks still run, so read this line before
        // trusting the ratio.
        std::fprintf(stderr, "note: %lld bytes of RTF, %lld characters of HTML, %d paragraphs; %s\n",
            static_cast<long long>(Note.Rtf.size()), static_cast<long long>(Note.Html.size()), Document.blockCount(),
            NoteJson(FromRtf) == NoteJson(FromHtml) ? "both read to the same document" : "THE TWO READINGS DIFFER");
        return Note;
    }();
    return Made;
}

void BM_ReadRtf(benchmark::State &State)
{
    // Fetched before the loop, so that building the note on the first call stays out of the
    // timing.
    const TNote &Made = Note();
    for (auto _ : State) {
        QTextDocument Document;
        ReadRtf(Made.Rtf, Document);
        benchmark::DoNotOptimize(Document.characterCount());
    }
    State.SetBytesProcessed(State.iterations() * Made.Rtf.size());
}
BENCHMARK(BM_ReadRtf)->Unit(benchmark::kMillisecond);

void BM_SetHtml(benchmark::State &State)
{
    const TNote &Made = Note();
    for (auto _ : State) {
        QTextDocument Document;
        Document.setHtml(Made.Html);
        benchmark::DoNotOptimize(Document.characterCount());
    }
}
BENCHMARK(BM_SetHtml)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Fonts need a font database, which needs an application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must exist before the first Note() call, which happens inside the benchmarks run below.
    const QGuiApplication Application(argc, argv);
    return RunBenchmarksWithRatio(argc, argv, "BM_ReadRtf", "BM_SetHtml");
}
