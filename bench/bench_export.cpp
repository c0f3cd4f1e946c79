// "Save as JPEG" of the map view, its layers already drawn: the 4000 x 3000
// map with 10 groups loaded as the main window loads it, drawn once, then
// the button clicked, the save dialog answered with a file name, up to the
// file written, a new one each time (the write service writes it next to
// the target, flushes it to disk and renames it). The reference is the encode alone, measured in the same
// run: libjpeg-turbo, as cjpeg -quality 80 uses it (its default settings at
// quality 80, 4:2:0, one thread, which is all plain libjpeg-turbo has),
// encoding the same composed pixels from one contiguous picture in memory
// into a file. The benchmark checks once that both files hold the same
// pixels.

#include "browse_session.h"
#include "common/scripteddialogs.h"
#include "ratio_reporter.h"

#include "model/bitmap32.h"
#include "model/bitmaplayer.h"
#include "model/dm.h"
#include "model/mapcompose.h"
#include "view/frame_mainimage32.h"
#include "view/image32.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include <jpeglib.h>

namespace {

constexpr int Quality = 80;

const QTemporaryDir &OutputDir()
{
    static QTemporaryDir Dir;
    return Dir;
}

QString ExportedFile()
{
    return OutputDir().filePath(QStringLiteral("export.jpg"));
}

QString ReferenceFile()
{
    return OutputDir().filePath(QStringLiteral("reference.jpg"));
}

// The map view with the map loaded and drawn, kept for the whole run.
struct TDrawnView
{
    TFrame_MainImage32 View { nullptr };
    TBrowseSession Session { View };
    TScriptedDialogs Dialogs;
};

std::unique_ptr<TDrawnView> Drawn;

TDrawnView &DrawnView()
{
    return *Drawn;
}

// The map the export writes, composed as the view shows it after loading:
// with its boxes and its describe layer.
QImage ComposedMap()
{
    TDrawnView &Drawn = DrawnView();
    const TBitmap32 &Background = Drawn.View.Image32_Main()->Layers().Background();
    TComposeOptions Options;
    Options.WithDescriptions = true;
    const TBitmapSource Source = [&Background] { return Background; };
    return ComposeMap(QSize(Background.Width(), Background.Height()), Source, Drawn.Session.Document(), Options)
        .Image();
}

void SaveAsJpeg(TDrawnView &Drawn)
{
    Drawn.Dialogs.TextAnswers.enqueue(ExportedFile());
    Drawn.View.Button_SaveAsJPEGClick();
    if (!Drawn.Dialogs.Texts(QStringLiteral("error")).isEmpty())
        qFatal("the export failed: %s", qPrintable(Drawn.Dialogs.Texts(QStringLiteral("error")).constLast()));
}

void BM_SaveAsJpeg(benchmark::State &State)
{
    TDrawnView &Drawn = DrawnView();
    for (auto _ : State) {
        State.PauseTiming();
        QFile::remove(ExportedFile()); // else the write service finds the same bytes there and writes nothing
        State.ResumeTiming();
        SaveAsJpeg(Drawn);
    }
}
BENCHMARK(BM_SaveAsJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

// Picture (ARGB32) encoded into File as cjpeg encodes at Quality.
void EncodeWithLibjpeg(const QImage &Picture, const QString &File)
{
    std::FILE *Out = std::fopen(QFile::encodeName(File).constData(), "wb");
    if (!Out)
        qFatal("cannot write %s", qPrintable(File));
    jpeg_compress_struct Info {};
    jpeg_error_mgr Errors {};
    Info.err = jpeg_std_error(&Errors);
    jpeg_create_compress(&Info);
    jpeg_stdio_dest(&Info, Out);
    Info.image_width = JDIMENSION(Picture.width());
    Info.image_height = JDIMENSION(Picture.height());
    Info.input_components = 4;
    Info.in_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_set_defaults(&Info);
    jpeg_set_quality(&Info, Quality, TRUE);
    jpeg_start_compress(&Info, TRUE);
    while (Info.next_scanline < Info.image_height) {
        auto *Row = const_cast<JSAMPLE *>(Picture.constScanLine(int(Info.next_scanline)));
        jpeg_write_scanlines(&Info, &Row, 1);
    }
    jpeg_finish_compress(&Info);
    jpeg_destroy_compress(&Info);
    if (std::fclose(Out) != 0)
        qFatal("cannot write %s", qPrintable(File));
}

void BM_LibjpegEncode(benchmark::State &State)
{
    const QImage Picture = ComposedMap();
    for (auto _ : State) {
        State.PauseTiming();
        QFile::remove(ReferenceFile());
        State.ResumeTiming();
        EncodeWithLibjpeg(Picture, ReferenceFile());
    }
}
BENCHMARK(BM_LibjpegEncode)->Unit(benchmark::kMillisecond)->UseRealTime();

// Both files decoded: the export must hold the pixels the reference encoded.
void CheckSamePixels()
{
    SaveAsJpeg(DrawnView());
    EncodeWithLibjpeg(ComposedMap(), ReferenceFile());
    const QImage Exported(ExportedFile());
    const QImage Reference(ReferenceFile());
    if (Exported.isNull() || Exported != Reference)
        qFatal("the exported file does not hold the composed map's pixels");
    std::printf("Exported %d x %d pixels, %lld bytes; the reference's %lld bytes\n", Exported.width(),
        Exported.height(), QFileInfo(ExportedFile()).size(), QFileInfo(ReferenceFile()).size());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication App(argc, argv);
    RenderMap::MapFolder();
    const TDM DataModule(RenderMap::ProgramFolder());
    Drawn = std::make_unique<TDrawnView>();
    CheckSamePixels();
    const int Status = RunBenchmarksWithRatio(argc, argv, "BM_SaveAsJpeg", "BM_LibjpegEncode");
    Drawn.reset();
    return Status;
}
