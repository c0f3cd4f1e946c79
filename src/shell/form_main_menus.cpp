#include "form_main.h"

#include "view/frame_mainimage32.h"

#include <QAction>
#include <QMenuBar>

void TForm_Main::CreateMenus()
{
    QMenu *View = menuBar()->addMenu(QStringLiteral("View"));
    Action_Refresh = View->addAction(QStringLiteral("Refresh"));
    connect(Action_Refresh, &QAction::triggered, this, &TForm_Main::Action_RefreshExecute);
    Action_DrawWithoutBoxes = View->addAction(QStringLiteral("Draw Without Boxes"));
    Action_DrawWithoutBoxes->setCheckable(true);
    connect(Action_DrawWithoutBoxes, &QAction::toggled, this, &TForm_Main::Action_DrawWithoutBoxesExecute);
    Action_Help = menuBar()->addAction(QStringLiteral("Help"));
    connect(Action_Help, &QAction::triggered, this, &TForm_Main::Action_HelpExecute);
    MenuItem_GlobalPics = AddPicsMenu(QStringLiteral("Global Pics"));
    MenuItem_MapPics = AddPicsMenu(QStringLiteral("Map Pics"));
}

// Reloads the selected map from disk, so that every group is drawn anew.
void TForm_Main::Action_RefreshExecute()
{
    LoadSelectedMap();
}

// The boxes reach a group's layer the next time it is drawn (its time stamp
// changed, or after "Refresh").
void TForm_Main::Action_DrawWithoutBoxesExecute(bool Checked)
{
    FFrame_MainImage32->SetDrawWithoutBoxes(Checked);
}
