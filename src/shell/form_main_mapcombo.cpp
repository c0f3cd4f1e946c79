#include "form_main.h"

#include "mapcombobox.h"

#include "model/dialogseam.h"
#include "model/dm.h"
#include "model/fileutils.h"
#include "model/map.h"
#include "model/openinshell.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

// A map picked in the drop-down list, or confirmed with Enter, moves the
// focus to "Go"; leaving the box with another map than the loaded one
// selected loads it. The load is also asked for right away, since moving
// the focus leaves the box only while the window is active.
void TForm_Main::ConnectMapCombo()
{
    const auto MoveToGo = [this] {
        Button_MapLoad->setFocus();
        ComboBox_MapSelectionExit();
    };
    connect(ComboBox_MapSelection, &TMapComboBox::CloseUp, this, MoveToGo);
    connect(ComboBox_MapSelection, &TMapComboBox::EnterPressed, this, MoveToGo);
    connect(ComboBox_MapSelection, &TMapComboBox::Left, this, &TForm_Main::ComboBox_MapSelectionExit);
    connect(Button_MapLoad, &QPushButton::clicked, this, &TForm_Main::LoadSelectedMap);
    CreateMapPopupMenu();
}

void TForm_Main::ComboBox_MapSelectionExit()
{
    if (ComboBox_MapSelection->currentIndex() != FLoadedMapIndex)
        Button_MapLoad->click();
}

void TForm_Main::CreateMapPopupMenu()
{
    PopupMenu_Map = new QMenu(ComboBox_MapSelection);
    Action_ChooseMapFolder = PopupMenu_Map->addAction(QStringLiteral("Choose map-folder"));
    Action_OpenMapPath = PopupMenu_Map->addAction(QStringLiteral("Open map-path"));
    Action_CreateNewMap = PopupMenu_Map->addAction(QStringLiteral("Create new map"));
    connect(Action_ChooseMapFolder, &QAction::triggered, this, &TForm_Main::Action_ChooseMapFolderExecute);
    connect(Action_OpenMapPath, &QAction::triggered, this, &TForm_Main::Action_OpenMapPathExecute);
    connect(Action_CreateNewMap, &QAction::triggered, this, &TForm_Main::Action_CreateNewMapExecute);
    ComboBox_MapSelection->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ComboBox_MapSelection, &QWidget::customContextMenuRequested, PopupMenu_Map,
        [this](const QPoint &Pos) { PopupMenu_Map->popup(ComboBox_MapSelection->mapToGlobal(Pos)); });
}

// Only the chosen folder's own name is kept, for this run: it is looked up
// directly inside the program folder.
void TForm_Main::Action_ChooseMapFolderExecute()
{
    QString Directory;
    if (!Dialogs().PickFolder(QStringLiteral("Selecte Map-Directory as structure-template"), DM->FPrgPath, Directory,
            false, false, false))
        return;
    DM->FPrgConfig.ActualMapFilder = LastPathComponent(Directory);
    ReadMapList();
    ResetMapDisplay();
}

void TForm_Main::Action_OpenMapPathExecute()
{
    const int Index = ComboBox_MapSelection->currentIndex();
    if (Index < 0)
        return;
    OpenInShell(FMyMapList.at(Index)->MapFolderPath());
}
