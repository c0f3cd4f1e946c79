#pragma once

#include <QMainWindow>

// The program's single main window.
class TForm_Main : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm_Main(QWidget *Parent = nullptr);
};
