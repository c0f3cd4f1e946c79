#pragma once

#include "model/freenotice.h"

#include <QObject>

#include <vector>

class QAction;
class TForm_NewLayer;
class TFrame_GSLayer;
class TGSMainlayer;

// The main layer's folder of layer pictures and picture groups, spelled as
// on disk when its letter case differs.
QString PicturesFolder(const TGSMainlayer &Mainlayer);
// The main layer's linked picture as a full path; empty without a link.
QString LinkedPicturePath(const TGSMainlayer &Mainlayer);

// The commands of a layer-group frame's main-layer menu: new, edit and
// delete main layers through the main-layer dialog, and the selected main
// layer's folder, linked picture, condition term, note and pictures; and
// those of the title bar's group menu: the group's folder and the pictures
// linked to its main layers. Only
// one main-layer dialog exists in the program; opening it frees the one
// before, and the end of any frame's menu frees it too.
class TMainlayerMenu : public QObject
{
public:
    explicit TMainlayerMenu(TFrame_GSLayer &Frame);
    ~TMainlayerMenu() override;

    TMainlayerMenu(const TMainlayerMenu &) = delete;
    TMainlayerMenu &operator=(const TMainlayerMenu &) = delete;

    // The dialog has closed. Edited is the main layer it was opened for,
    // or null for a new one or when that main layer was freed meanwhile.
    void PostNewLayer(TForm_NewLayer *Dialog, TGSMainlayer *Edited);

private:
    void AddCommands();
    void AddGroupCommands();
    void OpenLayerGroupDirectory();
    void ShowLayergroupPictures();
    void ApplyEnabling();
    QAction *Add(const char *Caption, void (TMainlayerMenu::*Command)(TGSMainlayer &));
    void RunOnSelected(void (TMainlayerMenu::*Command)(TGSMainlayer &));

    void OpenLayerDirectory(TGSMainlayer &Mainlayer);
    void ShowPicture(TGSMainlayer &Mainlayer);
    void LinkPicture(TGSMainlayer &Mainlayer);
    void UnlinkPicture(TGSMainlayer &Mainlayer);
    void StorePicture(TGSMainlayer &Mainlayer, const QString &RelativePath);
    void ShowConditionalExpression(TGSMainlayer &Mainlayer);
    void ConditionalExpressionToClipboard(TGSMainlayer &Mainlayer);
    void CreateLayerNote(TGSMainlayer &Mainlayer);
    void DeleteNote(TGSMainlayer &Mainlayer);
    void ShowMainlayerPictures(TGSMainlayer &Mainlayer);
    void CreatePictureDirectory(TGSMainlayer &Mainlayer);
    void ReloadLayerPictures(TGSMainlayer &Mainlayer);
    void NoteChanged();

    void NewLayer();
    void EditLayer();
    void DeleteLayer();
    TForm_NewLayer *FreshDialog();
    void ShowDialog(TForm_NewLayer *Dialog, TGSMainlayer *Edited);
    QString ConditionString() const;
    void ReloadGroup();
    void SelectByDirName(const QString &DirName);
    void ContinueWithNewPNGLayer();

    TFrame_GSLayer &FFrame;
    // The items enabled only with a checked radio item, and those with a
    // rule of their own.
    std::vector<QAction *> FNeedChecked;
    QAction *FShowPicture = nullptr;
    QAction *FUnlinkPicture = nullptr;
    QAction *FShowMainlayerPictures = nullptr;
    QAction *FCreateNote = nullptr;
    QAction *FDeleteNote = nullptr;
    QAction *FCreatePictureDirectory = nullptr;
    QAction *FReloadLayerPictures = nullptr;
    // Forgets the edited main layer when it is freed before the dialog closes.
    TFreeWatch FEditedWatch;
};
