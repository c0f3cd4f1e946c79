#pragma once

#include <QObject>

class QAction;
class TFrame_GSLayer;
class TGSMainlayer;
class TPictureGroup;
class TXYSpot;

// The commands of a layer-group frame's picture-group menu: watch, open,
// create, delete and move the picture groups of the selected main layer,
// and read them again. New and moved groups get their position and name on
// the map, through the position chooser; its callbacks refresh the main
// layer choosing was started for, whichever is selected when they run.
class TPictureGroupMenu : public QObject
{
public:
    explicit TPictureGroupMenu(TFrame_GSLayer &Frame);

    // Creates the picture group Name ("x-y@Caption") in Mainlayer's
    // "pictures" folder, which is created when missing, opens it in the
    // desktop and reads Mainlayer's picture groups again. A name that is
    // not a plain name, or one taken already, creates nothing.
    void PostNewPictureGroup(TGSMainlayer *Mainlayer, const QString &Name);
    // Renames the folder of Spot, a picture group of Mainlayer, to Name in
    // the same parent folder, never replacing anything there; then reads
    // Mainlayer's picture groups again, whether the rename went or not.
    void PostPictureGroupMove(TGSMainlayer *Mainlayer, const QString &Name, TXYSpot *Spot);

private:
    void AddCommands();
    QAction *AddOnItem(const char *Caption, void (TPictureGroupMenu::*Command)(TPictureGroup &));
    void ApplyEnabling();
    // The picture group of the selected list item, or null without one or
    // when no offered main layer holds it any more.
    TPictureGroup *SelectedGroup() const;
    // The offered main layer that holds Group, or null.
    TGSMainlayer *OwnerOf(const TPictureGroup *Group) const;

    void ViewPictureGroup(TPictureGroup &Group);
    void OpenPictureGroupDirectory(TPictureGroup &Group);
    void DeletePictureGroup(TPictureGroup &Group);
    void ReloadSelected();
    void NewPictureGroup();
    void ChangePositionOrName();
    // Touches Mainlayer, reads its picture groups again, refills the list
    // when it is the selected main layer, and reports the group's change.
    void ReloadPictureGroups(TGSMainlayer &Mainlayer);
    void RenameGroupFolder(const QString &Folder, const QString &Name);

    TFrame_GSLayer &FFrame;
    QAction *FView = nullptr;
    QAction *FOpen = nullptr;
    QAction *FNew = nullptr;
    QAction *FDelete = nullptr;
};
