/*
 * Runs one editing session for a PNG layer, from composing its pictures to storing the result. The
 * background and target pictures go into a modal layer editor, which gets an extra control for
 * blending other layers over the map. After OK a changed picture is written in a loop that ends
 * with a successful write or a cancelled save dialog. The caller's callback then runs in either
 * case.
 */
#include "pnglayeredit.h"

#include "layereditpictures.h"

#include "editor/form_layereditor32.h"
#include "model/bitmapio.h"
#include "model/dialogseam.h"
#include "model/fileutils.h"
#include "model/gsmainlayer.h"
#include "model/layerimg.h"
#include "model/mapdocument.h"
#include "model/overridequestion.h"
#include "model/typedname.h"
#include "view/frame_visiblelayercontrol.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QVBoxLayout>

#include <memory>

namespace {

// Trims the name and settles the suffix: "Road" and "Road.PNG" both give "Road.png", while
// "Road.jpg" becomes "Road.jpg.png".
QString PNGFileName(const QString &Typed)
{
    const QString Name = Typed.trimmed();
    const bool HasSuffix = Name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    return (HasSuffix ? Name.chopped(4) : Name) + QStringLiteral(".png");
}

// The file in Folder chosen in the save dialog, its name ending in ".png";
// asked again while the name is refused or an existing file other than
// Own is not to be overridden. Empty when cancelled.
QString ChosenLayerFile(const QString &Folder, const QString &Own)
{
    for (;;) {
        const QString Chosen = Dialogs().SaveFileName(
            QStringLiteral("Save PNG-File"), Folder, FreeLayerFileName(Folder), QStringLiteral("PNG-File (*.png)"));
        if (Chosen.isEmpty())
            return {};
        // Just the last part of the chosen path is taken and checked against Folder, so browsing
        // to another folder does not carry the file there.
        const TCheckedName Checked = CheckedNameInFolder(Folder, PNGFileName(QFileInfo(Chosen).fileName()));
        if (!Checked.Ok())
            Dialogs().ShowError(Checked.Refusal);
        else if (SameFile(Checked.Path, Own) || MayReplace(Checked.Path))
            return Checked.Path;
    }
}

// Own is empty for a new layer, so ChooseFilename must then be true; otherwise the empty target
// would end the loop with nothing written.
void SaveEditedLayer(const TBitmap32 &Edited, const QString &Folder, const QString &Own, bool ChooseFilename)
{
    for (;;) {
        const QString Target = ChooseFilename ? ChosenLayerFile(Folder, Own) : Own;
        if (Target.isEmpty())
            return;
        const TWriteResult Result = SavePNGFromBitmap(Edited, Target);
        if (Result.Ok())
            return;
        Dialogs().ShowError(Result.Reason());
        // Own is not tried again after a failed write; the next round asks for a name, and
        // cancelling there is the way out.
        ChooseFilename = true;
    }
}

// The control goes before the editor, whose overlay it draws into. The
// quick-watch is blended over the map at the control's opacity, as in the
// map view.
std::unique_ptr<TFrame_VisibleLayerControl> AddLayerControl(TForm_LayerEditor32 &Editor, const TMapDocument &Document)
{
    Editor.BitmapLayerOverlay().Bitmap().DrawMode = TDrawMode::dmBlend;
    // The panel is the control's Qt parent and the returned pointer owns it as well. Deleting it
    // through the pointer first takes it out of the panel's children, so it is deleted once.
    auto Control = std::make_unique<TFrame_VisibleLayerControl>(Editor.Panel_QuickWatch, &Editor.BitmapLayerOverlay());
    auto *Layout = new QVBoxLayout(Editor.Panel_QuickWatch);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(Control.get());
    Control->DoResetControl();
    Control->AddSelectAllDrawGroups(Document.Mgmt());
    return Control;
}

QString EditorCaption(const TGSMainlayer &Mainlayer, const TLayerImg *LayerImg)
{
    const QString Caption = QStringLiteral("Edit PNG-File for Layer '") + Mainlayer.Caption() + QLatin1Char('\'');
    return LayerImg ? Caption : Caption + QStringLiteral(" *NEW*");
}

} // namespace

// With "MainLayer.png" and "MainLayer1.png" present the answer is "MainLayer2.png". No file is
// created, so the name is not reserved.
QString FreeLayerFileName(const QString &Folder)
{
    const QDir Dir(Folder);
    QString Name = QStringLiteral("MainLayer.png");
    for (int N = 1; QFileInfo::exists(Dir.filePath(Name)); ++N)
        Name = QStringLiteral("MainLayer%1.png").arg(N);
    return Name;
}

void EditPNGLayer(QWidget *Owner, const TBitmapLayerStack &Layers, const TMapDocument &Document,
    TGSMainlayer &Mainlayer, TLayerImg *LayerImg, const TDoPostLayerEdit &PostLayerEdit)
{
    const TLayerEditPictures Pictures = ComposeLayerEditPictures(Layers, Document, Mainlayer, LayerImg);
    if (!Pictures.Ok()) {
        Dialogs().ShowError(Pictures.Refusal);
        return;
    }
    const std::unique_ptr<TForm_LayerEditor32> Editor = CreateLayerEditor(Owner, &Pictures.Background, Pictures.Target);
    if (!Editor)
        return;
    // Declared after Editor and therefore destroyed before it, on the early return too.
    const std::unique_ptr<TFrame_VisibleLayerControl> Control = AddLayerControl(*Editor, Document);
    Editor->setWindowTitle(EditorCaption(Mainlayer, LayerImg));
    if (Editor->ShowModal() != QDialog::Accepted)
        return;
    // An unchanged picture is not written, yet PostLayerEdit below still runs.
    if (Editor->HasChanged()) {
        const QString Own = LayerImg ? LayerImg->PNGImageFileNamePath : QString();
        const bool ChooseFilename = !LayerImg || Editor->CheckBox_ChooseFilename->isChecked();
        SaveEditedLayer(Editor->TargetBitmap(), Mainlayer.LayerDir(), Own, ChooseFilename);
    }
    if (PostLayerEdit)
        PostLayerEdit(&Mainlayer);
}
