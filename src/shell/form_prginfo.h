#pragma once

#include <QDialog>

class QLabel;
class QTimer;

// The program's version, as the version window and the status bar show it.
inline QString PrgVersion()
{
    return QStringLiteral("2.33");
}

// The version window: a borderless white window on top of the program's
// other windows showing the built-in picture "IMG_BG" with the version over
// it. It serves as the start-up splash, which closes itself on the second
// tick of its one-second timer, and as the about window, which stays until
// clicked. A click on the picture or the version closes it. The main window
// keeps one for the whole run.
class TForm_PrgInfo : public QDialog
{
    Q_OBJECT

public:
    explicit TForm_PrgInfo(QWidget *Parent = nullptr);

    // Stops the closing timer and shows the window modally; it then stays
    // until clicked.
    void ShowAsAbout();

    QLabel *Image1;
    QLabel *Label_Version;
    // Runs from creation, one tick a second.
    QTimer *Timer;

protected:
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void CreateControls();
    void CentreOnOwner();
    void TimerTimer();

    // Ticks since the window was last shown.
    int FTicks = 0;
};
