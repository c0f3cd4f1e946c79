#include "dialogs/form_noticeeditor.h"
#include "model/dm.h"
#include "shell/form_main.h"
#include "shell/kivoapplication.h"
#include "shell/resourcepictures.h"
#include "shell/widgetdialogs.h"
#include "symbols/form_selectemeddedgraphic.h"

#include <QIcon>

int main(int argc, char *argv[])
{
    TKivoApplication App(argc, argv);
    ApplyLavenderLook(App);
    InitKivoResources();
    App.setWindowIcon(QIcon(QStringLiteral(":/kivo/kivo.svg")));
    TWidgetDialogs WidgetDialogs;
    SetDialogs(&WidgetDialogs);

    TDM DataModule(QCoreApplication::applicationDirPath());
    DataModule.FNotesEditor = ShowNoticeEditor;
    TForm_Main Form_Main;
    TForm_SelectEmeddedGraphic EmbeddedGraphicPicker(&Form_Main);
    Form_Main.ShowSplash();
    Form_Main.show();
    return App.exec();
}
