// Saving an edited layer of a large map: a 16000 x 12000 layer about 95 %
// transparent (the first PNG layer of the bench_bigrender map, read into a
// tiled bitmap as the editor holds it) saved through the program's PNG
// writer and the write service, against libpng writing the same pixels at
// the same compression level and filter on one thread, from a prepared
// contiguous RGBA buffer (goal: at most 1.0 x). Each save makes a new file:
// the old one is deleted while the clock is paused. The benchmark checks
// once that libpng reads the program's file as the same pixels.

#include "model/bitmap32.h"
#include "model/bitmapio.h"
#include "model/tiledpng.h"
#include "ratio_reporter.h"
#include "render_map.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>

#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// What the program's writer uses (src/model/pngwriter.cpp).
constexpr int CompressionLevel = 1;
constexpr int Filter = PNG_FILTER_NONE;
constexpr int Strategy = 0; // Z_DEFAULT_STRATEGY

const TRenderMap &Map()
{
    static const TRenderMap Big({ 16000, 12000, 5 });
    return Big;
}

const TBitmap32 &Layer()
{
    static const TBitmap32 Read = [] {
        TBitmap32 Bitmap;
        if (!ReadTiledPNG(Map().PngLayers().constFirst(), Bitmap, TPNGPixels::AsStored))
            qFatal("cannot read the layer");
        return Bitmap;
    }();
    return Read;
}

// The layer's pixels as libpng takes them: rows of R, G, B, A one after
// the other.
const std::vector<png_byte> &Pixels()
{
    static const std::vector<png_byte> Rgba = [] {
        const QImage Picture = Layer().Image().convertToFormat(QImage::Format_RGBA8888);
        std::vector<png_byte> Bytes(size_t(Picture.sizeInBytes()));
        std::memcpy(Bytes.data(), Picture.constBits(), Bytes.size());
        return Bytes;
    }();
    return Rgba;
}

const QTemporaryDir &Folder()
{
    static const QTemporaryDir Dir;
    return Dir;
}

QString OutputFile(const char *Name)
{
    return Folder().filePath(QString::fromLatin1(Name));
}

// libpng's fastest way to a file: rows handed over from one buffer, the
// file written through stdio.
void WriteWithLibpng(const QString &File)
{
    FILE *Out = std::fopen(QFile::encodeName(File).constData(), "wb");
    png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop Info = png_create_info_struct(Png);
    if (!Out || !Info || setjmp(png_jmpbuf(Png)))
        qFatal("libpng cannot write %s", qPrintable(File));
    png_init_io(Png, Out);
    const int Width = Layer().Width();
    const int Height = Layer().Height();
    png_set_IHDR(Png, Info, png_uint_32(Width), png_uint_32(Height), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
        PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(Png, CompressionLevel);
    png_set_compression_strategy(Png, Strategy);
    png_set_filter(Png, PNG_FILTER_TYPE_BASE, Filter);
    png_write_info(Png, Info);
    const png_byte *Row = Pixels().data();
    for (int Y = 0; Y < Height; ++Y, Row += 4 * size_t(Width))
        png_write_row(Png, Row);
    png_write_end(Png, Info);
    png_destroy_write_struct(&Png, &Info);
    if (std::fclose(Out) != 0)
        qFatal("cannot write %s", qPrintable(File));
}

void CheckSamePixels(const QString &File)
{
    png_image Image {};
    Image.version = PNG_IMAGE_VERSION;
    Image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> Read(Pixels().size());
    if (!png_image_begin_read_from_file(&Image, QFile::encodeName(File).constData())
        || PNG_IMAGE_SIZE(Image) != Read.size() || !png_image_finish_read(&Image, nullptr, Read.data(), 0, nullptr)
        || Read != Pixels())
        qFatal("libpng does not read the saved layer as the same pixels");
}

void SetFileCounter(benchmark::State &State, const QString &File)
{
    State.counters["file_MB"] = double(QFile(File).size()) / 1e6;
}

void BM_SaveLayer(benchmark::State &State)
{
    const QString File = OutputFile("layer.png");
    for (auto _ : State) {
        State.PauseTiming();
        QFile::remove(File);
        State.ResumeTiming();
        const TWriteResult Result = SavePNGFromBitmap(Layer(), File);
        if (!Result.Ok())
            qFatal("%s", qPrintable(Result.Reason()));
    }
    SetFileCounter(State, File);
    State.counters["threads"] = QThread::idealThreadCount();
}
BENCHMARK(BM_SaveLayer)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LibPng(benchmark::State &State)
{
    const QString File = OutputFile("libpng.png");
    for (auto _ : State) {
        State.PauseTiming();
        QFile::remove(File);
        State.ResumeTiming();
        WriteWithLibpng(File);
    }
    SetFileCounter(State, File);
}
BENCHMARK(BM_LibPng)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication App(argc, argv);
    const QString Checked = OutputFile("checked.png");
    const TWriteResult Saved = SavePNGFromBitmap(Layer(), Checked);
    if (!Saved.Ok())
        qFatal("%s", qPrintable(Saved.Reason()));
    CheckSamePixels(Checked);
    QFile::remove(Checked);
    return RunBenchmarksWithRatio(argc, argv, "BM_SaveLayer", "BM_LibPng");
}
