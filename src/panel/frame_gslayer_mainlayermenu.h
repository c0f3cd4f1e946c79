#pragma once

#include "model/freenotice.h"

#include <QObject>

class QAction;
class TForm_NewLayer;
class TFrame_GSLayer;
class TGSMainlayer;

// The commands of a layer-group frame's main-layer menu: new, edit and
// delete main layers through the main-layer dialog. Only one main-layer
// dialog exists in the program; opening it frees the one before, and the
// end of any frame's menu frees it too.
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
    void ApplyEnabling();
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
    QAction *FEditLayer = nullptr;
    QAction *FDeleteLayer = nullptr;
    // Forgets the edited main layer when it is freed before the dialog closes.
    TFreeWatch FEditedWatch;
};
