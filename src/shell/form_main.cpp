#include "form_main.h"

#include "form_prginfo.h"
#include "formcolors.h"

TForm_Main::TForm_Main(QWidget *Parent)
    : QMainWindow(Parent)
{
    setWindowTitle(QStringLiteral("KIVO"));
    resize(1280, 800);
    Form_PrgInfo = new TForm_PrgInfo(this);
    FitColor(this);
}

void TForm_Main::ShowSplash()
{
    Form_PrgInfo->exec();
}
