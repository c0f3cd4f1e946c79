#pragma once

#include <QDialog>
#include <QString>

class QImage;
class QPushButton;
class TFrame_PicLibImages;

// The dialog in which the user picks the picture of a new embedded graphic
// among the PNG files of the program folder's "embgraph" folder. One
// instance lives for the whole run, hidden between showings; the grid is
// filled once, when the dialog is created, and keeps its search text and
// scroll position from one showing to the next.
//
// exec() returns Accepted when a picture was clicked, with
// SelectedFileNamePath naming it, and Rejected for "Abort" or the close box.
class TForm_SelectEmeddedGraphic : public QDialog
{
    Q_OBJECT

public:
    // Shown over the centre of Parent, the main window.
    explicit TForm_SelectEmeddedGraphic(QWidget *Parent = nullptr);
    ~TForm_SelectEmeddedGraphic() override;

    // The full path of the picture chosen last, kept after a cancelled
    // showing; empty until the first choice.
    const QString &SelectedFileNamePath() const { return FSelectedFileNamePath; }

    TFrame_PicLibImages *FFrame_PicLibImages = nullptr;
    QPushButton *Button_Abort = nullptr;

private:
    void SelectPic(const QString &PathFileName);

    QString FSelectedFileNamePath;
};

// The program's picker while it exists, else nullptr.
extern TForm_SelectEmeddedGraphic *Form_SelectEmeddedGraphic;
