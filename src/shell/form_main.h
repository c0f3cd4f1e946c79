#pragma once

#include <QMainWindow>

class TForm_PrgInfo;

// The program's single main window.
class TForm_Main : public QMainWindow
{
    Q_OBJECT

public:
    // Needs the data module for its colours.
    explicit TForm_Main(QWidget *Parent = nullptr);

    // Shows the version window modally until it closes itself, about two
    // seconds, or is clicked.
    void ShowSplash();

private:
    // Lives as long as the main window.
    TForm_PrgInfo *Form_PrgInfo;
};
