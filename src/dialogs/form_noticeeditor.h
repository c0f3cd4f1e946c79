#pragma once

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QPushButton;
class QTextEdit;
class QToolButton;

// The modal notes editor on one "notice.rtf": font face, size, colour, bold,
// italic, underline and paragraph alignment for the selection. "Save" writes
// the note before the window closes, and every way of closing without saving
// asks first when the note was changed, be it text or formatting.
class TForm_NoticeEditor : public QDialog
{
    Q_OBJECT

public:
    explicit TForm_NoticeEditor(QWidget *Parent = nullptr);

    // Shows the note at FileNamePath, which "Save" writes; a missing file is
    // an empty note. False, after saying why, when the file is there but
    // cannot be read: the editor must not offer to write over it.
    bool LoadNote(const QString &FileNamePath);

    // The text or its formatting was changed since the editor was shown.
    bool ChangeFlag() const { return FChangeFlag; }

    // Asks before discarding changes; stays open on "Cancel". Escape, "Close"
    // and the title-bar button all come here.
    void reject() override;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    QWidget *CreateToolBar();
    QWidget *CreateFormatButtons(QWidget *Parent);
    QWidget *CreateBottomPanel();
    void CreateRichEdit();
    void FillFontFamilies();
    void FillColors();

    void ComboBox_FontStyleChange();
    void ComboBox_FontSizeChange();
    void ColorBox_ColorChange();
    void ToolButton_StyleClick();
    void AlignmentClick(int Alignment);
    void Button_SaveClick();

    bool ConfirmOverwritingDroppedContent() const;

    QTextEdit *RichEdit_Main = nullptr;
    QComboBox *ComboBox_FontStyle = nullptr;
    QComboBox *ComboBox_FontSize = nullptr;
    QToolButton *ToolButton_Bold = nullptr;
    QToolButton *ToolButton_Italic = nullptr;
    QToolButton *ToolButton_Underline = nullptr;
    QToolButton *ToolButton_LeftJustify = nullptr;
    QToolButton *ToolButton_Center = nullptr;
    QToolButton *ToolButton_RightJustify = nullptr;
    QButtonGroup *FAlignments = nullptr;
    QComboBox *ColorBox_Color = nullptr;
    QPushButton *Button_Close = nullptr;
    QPushButton *Button_Save = nullptr;

    QString FFileNamePath;
    bool FChangeFlag = false;
    bool FDroppedContent = false;
};

// Opens the editor on FileNamePath, modal and centred on the active window.
// True when the user saved the note; false at once for an empty path.
bool ShowNoticeEditor(const QString &FileNamePath);
