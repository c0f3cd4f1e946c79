// The memory of the editor's session on a large map: a child process makes
// a 16000 x 12000 background, opens the session on it with an empty target,
// commits a stroke, undoes and redoes it and composes a screen's part of
// the layers, as the editor's window would. Its peak resident memory
// growth, the background included, is set against the background's bytes
// as a 32-bit ARGB bitmap (goal: under 2.0 x): the session shares the
// background's pixels and keeps only the tiles drawn on.

#include "common/memoryprobe.h"
#include "editor/editsession.h"
#include "model/rasterpath.h"

#include <QPolygonF>

#include <cstdio>

namespace {

constexpr QSize Size(16000, 12000);
constexpr double MiB = 1024.0 * 1024.0;

void EditOnLargeBackground()
{
    TBitmap32 Background(Size.width(), Size.height());
    Background.Clear(0xFF708090);
    TEditSession Session(&Background, TBitmap32(Size.width(), Size.height()));
    const QPolygonF Track({ QPointF(100, 100), QPointF(3000, 800), QPointF(2000, 2500) });
    FillPath(Session.Working().Bitmap(), StrokeOutline(Track, false, 12), QRgb(0xFFFF4000));
    Session.MarkPending();
    Session.EndToolAction();
    Session.Commit();
    Session.Undo();
    Session.Redo();
    const QImage Screen = Session.Layers().ComposeRect(QRect(0, 0, 1920, 1080));
    qint64 Stored = 0;
    for (int I = 0; I < Session.Layers().Count(); ++I)
        Stored += Session.Layers().Layer(I)->Bitmap().StoredBytes();
    std::printf("layers' tiles %.1f MiB (the shared background among them), history %.1f MiB, screen %dx%d\n",
        Stored / MiB, Session.History().Bytes() / MiB, Screen.width(), Screen.height());
    std::fflush(stdout);
}

} // namespace

int main()
{
    const double BackgroundBytes = double(Size.width()) * Size.height() * 4;
    const long GrowthKB = PeakMemoryGrowthInChild(EditOnLargeBackground);
    if (GrowthKB < 0) {
        std::printf("the measuring child process failed\n");
        return 1;
    }
    const double SessionBytes = GrowthKB * 1024.0;
    std::printf("peak growth %.0f MiB, background ARGB %.0f MiB\n", SessionBytes / MiB, BackgroundBytes / MiB);
    std::printf("session bytes / background bytes = %.3g\n", SessionBytes / BackgroundBytes);
    return 0;
}
