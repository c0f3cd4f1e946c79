#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QStringList>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QToolButton;
class QWheelEvent;
class TBitmap32;
class TPhotoshotImage;
class TStatusPathLabel;

// The picture viewer "Photo-Shot": shows one JPEG at a time out of a list of
// picture files, or one picture handed over as a bitmap (a snapshot of the
// map). It sizes itself to the shown picture within the screen, steps
// through the list with its buttons, the keys Left, Right, Page Up, Page
// Down, Space, Home and End and the mouse wheel, scrolls a picture shown at
// its original size, and copies the picture (also with Ctrl+C) or its path
// to the clipboard. Only the shown picture is decoded; the list holds paths.
// An entry that cannot be shown is named in the window with the reason, and
// the window keeps its size, so that the user can step on.
//
// Every caller creates its own viewer. Shown with ShowModal() the caller
// owns and frees it; shown with ShowNonBlocking() it frees itself when it
// closes, and it opens one cascade step below and right of another viewer
// that holds its place. Every viewer stays within the screen's available
// area. All messages go through the dialog seam.
class TForm_Photoshot : public QDialog
{
    Q_OBJECT

public:
    // A viewer on the JPEG files JPEGFileNamePathList (full paths), starting
    // at ListIndex (raised to the first and lowered to the last entry).
    // MaxWidth and MaxHeight limit the picture area in pixels; a value below
    // 100 (callers pass -1) means half the screen's width or height. When no
    // picture can be shown, the message "No valid Pictures found!" appears
    // and HasPicture() is false.
    TForm_Photoshot(QWidget *AOwner, const QStringList &JPEGFileNamePathList, int ListIndex = 0, int MaxWidth = -1,
        int MaxHeight = -1);
    // A viewer on a copy of ABitmap (the caller keeps its own), such as a
    // snapshot of the map; the window keeps its design size. An empty bitmap
    // counts as no picture.
    TForm_Photoshot(QWidget *AOwner, const TBitmap32 &ABitmap, int MaxWidth = -1, int MaxHeight = -1);

    // The window caption becomes "Photo-Shot - " + Value.
    void SetCaption(const QString &Value);
    // The title line shows Value; it is visible exactly when Value is not
    // empty after trimming blanks.
    void SetTitle(const QString &Value);

    // The box "Proportional": the stretched picture keeps its aspect ratio.
    bool Proportional() const;
    void SetProportional(bool Value);

    // False when creation found nothing to show; the show functions then
    // show nothing.
    bool HasPicture() const { return FHasPicture; }
    // Shows the viewer modally and returns when it is closed.
    void ShowModal();
    // Shows the viewer and returns at once; the viewer frees itself when it
    // closes (at once, unshown, when it has no picture).
    void ShowNonBlocking();

    // The shown picture (Format_ARGB32), its full path (status panel 1;
    // empty for a bitmap viewer) and the current list index.
    const QImage &Picture() const { return FPicture; }
    QString PicturePath() const;
    int ListIndex() const { return FListIndex; }
    const QStringList &JPEGFileNamePathList() const { return FJPEGFileNamePathList; }
    // Maximum width (x) and height (y) of the picture area, pixels.
    QPoint MaxWidthHeight() const { return FMaxWidthHeight; }

    // Decodes the JPEG FileName (extension ".jpg" in any letter case) and
    // shows it; false, with the picture unchanged, for any other name or a
    // file that cannot be decoded (whose decoder message is shown as an error).
    bool LoadPicture(const QString &FileName);
    // Shows the list entry at the current index and sizes the window to it;
    // true when the picture was loaded. An entry that cannot be shown leaves
    // the window's size, shows no picture and names the file and the reason
    // in Label_PictureError, the title line and status panel 1.
    bool ShowCurrentPicture();
    // Why the entry on screen cannot be shown; empty while a picture is shown.
    QString PictureError() const { return FPictureError; }

    QWidget *Panel_Top_ImageSelection;
    QWidget *Panel_LeftRight;
    QPushButton *Button_Left;
    QLabel *Label_Position;
    QPushButton *Button_Right;
    QLineEdit *Edit_Title;
    QScrollArea *ScrollBox_MainImage;
    TPhotoshotImage *Image_Main;
    QLabel *Label_PictureError; // on the picture control, shown instead of a picture
    QWidget *Panel_Bottom;
    QPushButton *Button_Close;
    QPushButton *Button_CopyToClipboard;
    QPushButton *Button_EditImage;
    QWidget *Panel_Options;
    QCheckBox *CheckBox_OriginalSize;
    QCheckBox *CheckBox_Proportional;
    QToolButton *Button_Options;
    QStatusBar *StatusBar1;
    QLabel *StatusPanel0; // picture size "[width/height]"
    TStatusPathLabel *StatusPanel1; // full path of the shown picture

protected:
    void keyPressEvent(QKeyEvent *Event) override;
    void wheelEvent(QWheelEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    TForm_Photoshot(QWidget *AOwner, int MaxWidth, int MaxHeight);

    // Layout and wiring (form_photoshot_layout.cpp).
    void CreateControls();
    QWidget *CreateNavigationBar();
    QWidget *CreateTitleLine();
    QWidget *CreatePictureBox();
    QWidget *CreateBottomPanel();
    QWidget *CreateOptionsPanel();
    QStatusBar *CreateStatusBar();
    void ConnectControls();
    void InstallKeyPreview();

    // Creation (form_photoshot.cpp).
    void TakeList(int ListIndex);
    void TakeBitmap(const TBitmap32 &ABitmap);
    void SetHasPicture(bool Loaded);
    void ReportUndecodableStart();

    // Navigation and sizing (form_photoshot_navigation.cpp), keys and wheel
    // (form_photoshot_keys.cpp).
    void SizeToPicture(QSize PictureArea);
    int FixedHeight() const;
    void StepTo(int Index);
    void Button_LeftClick();
    void Button_RightClick();
    bool HandleKey(const QKeyEvent &Event);
    bool HandleStepKey(int Key);
    bool HandleWheel(QObject *Watched, const QWheelEvent &Event);
    QString ShowListPicture(const QString &FileName);
    QString DecodePicture(const QString &FileName);
    void ShowPictureError(const QString &FileName, const QString &Reason);
    void ShowSizeText(const QString &Text);
    void FitPositionPanel();
    QPoint ScreenMaxima() const;

    // Where the window opens and staying on the screen (form_photoshot_placement.cpp).
    void PlaceCascaded();
    void KeepOnScreen();

    // Display options and the mouse on the picture (form_photoshot_display.cpp).
    void ApplyPictureMode();
    void Button_OptionsClick();
    void UpdateOptionsButton();
    bool Image_MainMouseEvent(QEvent *Event);
    void Image_MainMouseDown(QMouseEvent *Event);
    void Image_MainMouseMove(QMouseEvent *Event);
    void Image_MainMouseUp(QMouseEvent *Event);

    // Clipboard and "Edit Image" (form_photoshot_commands.cpp).
    void Button_CopyToClipboardClick();
    void StatusBar1Click();
    void Button_EditImageClick();

    QStringList FJPEGFileNamePathList;
    QPoint FMaxWidthHeight;
    int FListIndex = 0;
    QImage FPicture;
    bool FHasPicture = false;
    QString FPictureError;
    int FWheelRest = 0; // wheel turn (eighths of a degree) not yet used for a step
    bool MouseDragging = false;
    QPoint OldMousePos;
};

// "Edit Image" opens the layer editor on the viewer's picture and saves the
// result as a JPEG. The editor library sets this process-wide hook; while it
// is empty the button tells the user that editing is not available yet.
using TDoEditPhotoshotImage = std::function<void(TForm_Photoshot *Viewer)>;
extern TDoEditPhotoshotImage DoEditPhotoshotImage;
