#include "form_main.h"

TForm_Main::TForm_Main(QWidget *Parent) : QMainWindow(Parent)
{
    setWindowTitle(QStringLiteral("KIVO"));
    resize(1280, 800);
}
