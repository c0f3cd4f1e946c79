// The symbol grid's search on 2000 symbols: one character typed into the
// search field of a filled grid, up to the layout done and the grid painted
// once, against the first load of the same grid (the tiles created, every
// picture decoded, laid out and painted once). Both in a grid of the
// embedded-graphic picker's size, offscreen; the symbols are 64 x 64 PNGs
// with alpha, written once into a temporary folder.

#include "ratio_reporter.h"

#include "model/writeservice.h"
#include "symbols/frame_piclibimages.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>

#include <array>
#include <memory>

namespace {

constexpr int SymbolCount = 2000;
constexpr int SymbolSize = 64;
const QSize GridSize(284, 388);
// The letter occurs in "red" and "tree" but not in "old" or "hut", so a match on names keeps part
// of the symbols and drops the rest.
const QString Typed = QStringLiteral("e");

const QTemporaryDir &Folder()
{
    static QTemporaryDir Dir;
    return Dir;
}

// A coloured badge with a letter, different for every index.
QImage Symbol(int Index)
{
    QImage Image(SymbolSize, SymbolSize, QImage::Format_ARGB32);
    // A QImage built from a size starts with undefined pixels, so the area around the badge has to
    // be cleared.
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    // 37 and 360 share no factor, so a hue comes back only after 360 symbols, and the letter after
    // 26. Hue and letter together repeat after 4680, more than SymbolCount, so no two symbols look
    // the same.
    Painter.setBrush(QColor::fromHsv(Index * 37 % 360, 180, 220));
    Painter.setPen(QPen(QColor(40, 36, 34), 3));
    Painter.drawEllipse(QRectF(4, 4, SymbolSize - 8, SymbolSize - 8));
    Painter.drawText(QRect(0, 0, SymbolSize, SymbolSize), Qt::AlignCenter, QString(QChar('A' + Index % 26)));
    return Image;
}

// The kind changes with each index and the thing after seven, which mixes the pairs; the padded
// index makes the name unique. Index 15 gives kind 3, thing 15 / 7 = 2 and so "small_arrow_0015".
QString SymbolName(int Index)
{
    static const std::array<const char *, 10> Things { "tree", "hut", "arrow", "flag", "peak", "bridge", "sign", "lake",
        "rock", "camera" };
    static const std::array<const char *, 6> Kinds { "red", "blue", "green", "small", "large", "old" };
    return QStringLiteral("%1_%2_%3")
        .arg(QLatin1String(Kinds[Index % Kinds.size()]), QLatin1String(Things[Index / 7 % Things.size()]))
        .arg(Index, 4, 10, QLatin1Char('0'));
}

const QStringList &SymbolFiles()
{
    // The static's initialiser runs once, so the first call writes all the files and later calls
    // just return the list. A failed write ends the program, as a shorter list would falsify both
    // timings.
    static const QStringList Files = [] {
        QStringList Written;
        for (int Index = 0; Index < SymbolCount; ++Index) {
            QByteArray Bytes;
            QBuffer Buffer(&Bytes);
            Buffer.open(QIODevice::WriteOnly);
            Symbol(Index).save(&Buffer, "png");
            const QString Path = Folder().filePath(SymbolName(Index) + QStringLiteral(".png"));
            if (!WriteFileAtomically(Path, Bytes).Ok())
                qFatal("cannot write %s", qPrintable(Path));
            Written.append(Path);
        }
        return Written;
    }();
    return Files;
}

std::unique_ptr<TFrame_PicLibImages> NewGrid()
{
    auto Grid = std::make_unique<TFrame_PicLibImages>(nullptr, TDoSelectPic(), piclibVert, 2, false);
    Grid->resize(GridSize);
    return Grid;
}

// render() paints at once into Canvas, without a shown window or an event loop, so layout and
// painting fall inside the caller's timed span.
void Paint(TFrame_PicLibImages &Grid, QImage &Canvas)
{
    Grid.render(&Canvas);
    benchmark::DoNotOptimize(Canvas.constBits());
}

void BM_SymbolSearchTyped(benchmark::State &State)
{
    const std::unique_ptr<TFrame_PicLibImages> Grid = NewGrid();
    Grid->LoadSpecificImages(SymbolFiles());
    QImage Canvas(GridSize, QImage::Format_ARGB32_Premultiplied);
    // This first paint is left untimed, so that the loop measures the search on a grid already
    // laid out and painted.
    Paint(*Grid, Canvas);
    int Shown = 0;
    for (auto _ : State) {
        QElapsedTimer Timer;
        Timer.start();
        Grid->Edit_Suche->setText(Typed);
        Paint(*Grid, Canvas);
        // Manual timing covers the span from setText to the end of Paint; the counting and
        // clearing below stay out of it. The division turns nanoseconds into seconds: 2,500,000
        // become 0.0025.
        State.SetIterationTime(Timer.nsecsElapsed() / 1e9);
        Shown = 0;
        // Visible adds 1 or 0. The count restarts in each round, so the reported counter is that
        // of the last one.
        for (int Index = 0; Index < Grid->PicLibImageCount(); ++Index)
            Shown += Grid->GetPicLibImage(Index).Visible;
        // QLineEdit signals a change only when its text differs, so without clearing, the next
        // round's setText would trigger no search.
        Grid->Edit_Suche->clear();
    }
    State.counters["shown"] = Shown;
}
BENCHMARK(BM_SymbolSearchTyped)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_SymbolGridFirstLoad(benchmark::State &State)
{
    // Writes the files before the loop; otherwise the first round would also time the drawing and
    // encoding of 2000 PNGs.
    SymbolFiles();
    QImage Canvas(GridSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : State) {
        QElapsedTimer Timer;
        Timer.start();
        // The grid is built inside the timed span but destroyed at the end of the loop body, after
        // the time has been taken.
        const std::unique_ptr<TFrame_PicLibImages> Grid = NewGrid();
        Grid->LoadSpecificImages(SymbolFiles());
        Paint(*Grid, Canvas);
        State.SetIterationTime(Timer.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_SymbolGridFirstLoad)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The grid is a widget, which needs a QApplication; a QGuiApplication would not do.
    const QApplication App(argc, argv);
    return RunBenchmarksWithRatio(argc, argv, "BM_SymbolSearchTyped", "BM_SymbolGridFirstLoad");
}
