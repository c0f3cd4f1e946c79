/*
 * Turns the choices in the tool bar into formatting of the text. Each character handler fills an
 * empty format with the one property it changes and merges it, so the other properties of the text
 * stay. Alignment belongs to the paragraph and is set directly.
 */
#include "form_noticeeditor.h"

#include "model/dialogseam.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QTextEdit>
#include <QToolButton>

// Each change of formatting applies to the selection, or to the insertion
// point for what is typed next. The buttons show what was last clicked, not
// the formatting at the cursor.

void TForm_NoticeEditor::ComboBox_FontStyleChange()
{
    QTextCharFormat Format;
    Format.setFontFamilies({ ComboBox_FontStyle->currentText() });
    RichEdit_Main->mergeCurrentCharFormat(Format);
}

void TForm_NoticeEditor::ComboBox_FontSizeChange()
{
    const QString Text = ComboBox_FontSize->currentText();
    bool Valid = false;
    // Whole numbers only: "12" passes, while "12.5", "0" and an empty text bring the message and
    // leave the note unchanged.
    const int Points = Text.trimmed().toInt(&Valid);
    if (!Valid || Points <= 0) {
        Dialogs().ShowError(QStringLiteral("'") + Text + QStringLiteral("' is not a valid font size"));
        return;
    }
    QTextCharFormat Format;
    Format.setFontPointSize(Points);
    RichEdit_Main->mergeCurrentCharFormat(Format);
}

void TForm_NoticeEditor::ColorBox_ColorChange()
{
    QTextCharFormat Format;
    Format.setForeground(ColorBox_Color->currentData().value<QColor>());
    RichEdit_Main->mergeCurrentCharFormat(Format);
}

void TForm_NoticeEditor::ToolButton_StyleClick()
{
    QTextCharFormat Format;
    // isChecked() already holds the state after the click, so a second click switches the style
    // off again.
    if (sender() == ToolButton_Bold)
        Format.setFontWeight(ToolButton_Bold->isChecked() ? QFont::Bold : QFont::Normal);
    else if (sender() == ToolButton_Italic)
        Format.setFontItalic(ToolButton_Italic->isChecked());
    else
        Format.setFontUnderline(ToolButton_Underline->isChecked());
    RichEdit_Main->mergeCurrentCharFormat(Format);
}

void TForm_NoticeEditor::AlignmentClick(int Alignment)
{
    // Alignment is the id of the clicked button. AlignAbsolute keeps left on the left in
    // right-to-left paragraphs, where Qt would otherwise mirror it.
    RichEdit_Main->setAlignment(Qt::Alignment(Alignment) | Qt::AlignAbsolute);
}
