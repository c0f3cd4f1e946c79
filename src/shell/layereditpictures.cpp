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

// A PNG layer of another size than the map lies at the map's top-left
// corner, as the map view draws it.
void LoadTarget(TLayerEditPictures &Pictures, const TLayerImg *Edited)
{
    const int Width = Pictures.Background.Width();
    const int Height = Pictures.Background.Height();
    if (!Edited) {
        Pictures.Target = TBitmap32(Width, Height);
        return;
    }
    if (!LoadPNGToBitmap(&Pictures.Target, Edited->PNGImageFileNamePath)) {
        Pictures.Refusal = QStringLiteral("The PNG layer \"%1\" cannot be read.").arg(Edited->PNGImageFileNamePath);
        return;
    }
    if (Pictures.Target.Width() == Width && Pictures.Target.Height() == Height)
        return;
    TBitmap32 Stored = std::move(Pictures.Target);
    Stored.DrawMode = TDrawMode::dmOpaque;
    Pictures.Target = TBitmap32(Width, Height);
    Pictures.Target.Draw(0, 0, Stored);
}

} // namespace

TLayerEditPictures ComposeLayerEditPictures(const TBitmapLayerStack &Layers, const TMapDocument &Document,
    const TGSMainlayer &Mainlayer, const TLayerImg *LayerImg)
{
    TLayerEditPictures Pictures;
    Pictures.Refusal = BackgroundRefusal(Layers, Document);
    if (!Pictures.Ok())
        return Pictures;
    Pictures.Background = Layers.Background();
    try {
        DrawShownLayers(Pictures, Document, Mainlayer, LayerImg);
    } catch (const EKivoError &Error) {
        Pictures.Refusal = Error.Message();
        return Pictures;
    }
    LoadTarget(Pictures, LayerImg);
    return Pictures;
}
