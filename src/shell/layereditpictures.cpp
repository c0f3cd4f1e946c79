#include "layereditpictures.h"

#include "model/bitmapio.h"
#include "model/bitmaplayer.h"
#include "model/groupdecoder.h"
#include "model/gsmainlayer.h"
#include "model/kivoerror.h"
#include "model/layergroup.h"
#include "model/layergroupmgmt.h"
#include "model/layerimg.h"
#include "model/mapdocument.h"

#include <QFileInfo>
#include <QFuture>
#include <QtConcurrent>

namespace {

QString BackgroundRefusal(const TBitmapLayerStack &Layers, const TMapDocument &Document)
{
    const QString File = Document.Mgmt().BackgroundImageFileNamePath();
    const TBitmap32 &Shown = Layers.Background();
    const QSize Size = Layers.MapBounds().size();
    if (QFileInfo(File).isFile() && !Shown.Empty() && Shown.Width() == Size.width() && Shown.Height() == Size.height())
        return {};
    return QStringLiteral("The map's background picture \"%1\" is missing or cannot be read, so the layer cannot "
                          "be edited on it.")
        .arg(File);
}

// Mainlayer's PNG layers other than Edited onto Pictures' background, read
// through the target bitmap, which the edited layer replaces afterwards.
void DrawOtherPNGLayers(TLayerEditPictures &Pictures, const TGSMainlayer &Mainlayer, const TLayerImg *Edited)
{
    for (int I = 0; I < Mainlayer.LayerImgCount(); ++I) {
        const TLayerImg *Img = Mainlayer.GetLayerImg(I);
        if (Img == Edited)
            continue;
        Img->DrawToBmp32(Pictures.Target);
        Pictures.Target.DrawMode = TDrawMode::dmBlend;
        DrawInBands(Pictures.Background, Pictures.Target);
    }
    Mainlayer.DrawToLayer_EmbeddedGraphs(Pictures.Background);
}

void DrawShownLayers(
    TLayerEditPictures &Pictures, const TMapDocument &Document, const TGSMainlayer &Mainlayer, const TLayerImg *Edited)
{
    for (const TLayerGroupBase *Group : Document.GroupsInStackOrder()) {
        const TVisualLayers &Visual = Group->LayerGroupVisualPresentation.VisualLayers;
        if (!Visual.LayerBase || !Visual.LayerBase->Visible() || !Visual.LayerBase_DrawedMainLayer)
            continue;
        if (Visual.LayerBase_DrawedMainLayer == &Mainlayer)
            DrawOtherPNGLayers(Pictures, Mainlayer, Edited);
        else
            DrawInBands(Pictures.Background, Visual.LayerBase->Bitmap());
    }
}

// Whether the composition reads Mainlayer's PNG layers other than Edited,
// which it does through the target bitmap.
bool ReadsOtherPNGLayers(const TMapDocument &Document, const TGSMainlayer &Mainlayer, const TLayerImg *Edited)
{
    if (Mainlayer.LayerImgCount() <= (Edited ? 1 : 0))
        return false;
    for (const TLayerGroupBase *Group : Document.GroupsInStackOrder()) {
        const TVisualLayers &Visual = Group->LayerGroupVisualPresentation.VisualLayers;
        if (Visual.LayerBase && Visual.LayerBase->Visible() && Visual.LayerBase_DrawedMainLayer == &Mainlayer)
            return true;
    }
    return false;
}

// Target := Edited's picture on a bitmap of Size, a PNG layer of another
// size at the top-left corner as the map view draws it; transparent for a
// new layer. Why it cannot be read; empty when it was.
QString LoadTarget(TBitmap32 &Target, QSize Size, const TLayerImg *Edited)
{
    if (!Edited) {
        Target = TBitmap32(Size.width(), Size.height());
        return {};
    }
    if (!LoadPNGToBitmap(&Target, Edited->PNGImageFileNamePath))
        return QStringLiteral("The PNG layer \"%1\" cannot be read.").arg(Edited->PNGImageFileNamePath);
    if (Target.Width() == Size.width() && Target.Height() == Size.height())
        return {};
    TBitmap32 Stored = std::move(Target);
    Stored.DrawMode = TDrawMode::dmOpaque;
    Target = TBitmap32(Size.width(), Size.height());
    Target.Draw(0, 0, Stored);
    return {};
}

} // namespace

// The target is read on a worker thread while the layers are blended,
// unless the composition needs its bitmap meanwhile.
TLayerEditPictures ComposeLayerEditPictures(const TBitmapLayerStack &Layers, const TMapDocument &Document,
    const TGSMainlayer &Mainlayer, const TLayerImg *LayerImg)
{
    TLayerEditPictures Pictures;
    Pictures.Refusal = BackgroundRefusal(Layers, Document);
    if (!Pictures.Ok())
        return Pictures;
    const QSize Size = Layers.MapBounds().size();
    Pictures.Background = Layers.Background();
    QString TargetRefusal;
    const auto ReadTarget = [&] { TargetRefusal = LoadTarget(Pictures.Target, Size, LayerImg); };
    const bool ReadMeanwhile = !ReadsOtherPNGLayers(Document, Mainlayer, LayerImg);
    QFuture<void> TargetRead;
    if (ReadMeanwhile)
        TargetRead = QtConcurrent::run(ReadTarget);
    try {
        DrawShownLayers(Pictures, Document, Mainlayer, LayerImg);
    } catch (const EKivoError &Error) {
        TargetRead.waitForFinished();
        Pictures.Refusal = Error.Message();
        return Pictures;
    }
    if (ReadMeanwhile)
        TargetRead.waitForFinished();
    else
        ReadTarget();
    Pictures.Refusal = TargetRefusal;
    return Pictures;
}
