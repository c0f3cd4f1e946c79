#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

// The modal window that shows a list of text lines, read-only or for
// editing, with "Ok" and "Abort".
class TForm_TextList : public QDialog
{
    Q_OBJECT

public:
    // Width is in quarters of the average character width of the window's font.
    TForm_TextList(const QString &Caption, const QStringList &List, const QString &FontName, bool Editable,
        bool WordWrap, int Width, QWidget *Parent = nullptr);

    QStringList Lines() const;

private:
    void PlaceControls(QSize Client);

    QPlainTextEdit *Memo_TextList;
    QPushButton *Button_Ok;
    QPushButton *Button_Abort;
};

// Shows List in a TForm_TextList centred on the active window. True when
// closed with "Ok"; then, if Editable, List is replaced by the edited lines.
// List is unchanged in every other case.
bool ShowTextListDialog(
    const QString &Caption, QStringList &List, const QString &FontName, bool Editable, bool WordWrap, int Width);
