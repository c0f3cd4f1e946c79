/*
 * A dialog joins the given lines into one text for its edit field and splits the field's text back
 * into lines on request. ShowTextListDialog runs it modally and copies the lines back only after
 * acceptance. The window's size is fixed at construction from font measurements, and PlaceControls
 * then lays out the field and the two buttons once, since no later resize can happen.
 */
#include "form_textlist.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QColor TextListBackground(186, 192, 220);
constexpr int MemoMargin = 20;
constexpr int MemoBottomMargin = 10;
constexpr int ButtonStripHeight = 50;
constexpr int ButtonEdgeDistance = 20;

// The average width of the 52 letters A-Z and a-z in Font.
int AverageLetterWidth(const QFont &Font)
{
    const QString Letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Integer division drops the fraction, so 52 letters measuring 400 pixels give 7.
    return QFontMetrics(Font).horizontalAdvance(Letters) / int(Letters.size());
}

} // namespace

TForm_TextList::TForm_TextList(const QString &Caption, const QStringList &List, const QString &FontName, bool Editable,
    bool WordWrap, int Width, QWidget *Parent)
    : QDialog(Parent)
    , Memo_TextList(new QPlainTextEdit(this))
    , Button_Ok(new QPushButton(QStringLiteral("Ok"), this))
    , Button_Abort(new QPushButton(QStringLiteral("Abort"), this))
{
    setWindowTitle(Caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Window and Base get the same colour, so the text field blends into the dialog around it.
    QPalette Colours = palette();
    Colours.setColor(QPalette::Window, TextListBackground);
    Colours.setColor(QPalette::Base, TextListBackground);
    setPalette(Colours);
    setAutoFillBackground(true);

    Memo_TextList->setObjectName(QStringLiteral("Memo_TextList"));
    Memo_TextList->setPalette(Colours);
    Memo_TextList->setFont(QFont(FontName));
    // An entry that itself contains a line break comes back from Lines() as more than one entry.
    Memo_TextList->setPlainText(List.join(QLatin1Char('\n')));
    Memo_TextList->setReadOnly(!Editable);
    Memo_TextList->setLineWrapMode(WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    Memo_TextList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_TextList->selectAll();

    Button_Ok->setObjectName(QStringLiteral("Button_Ok"));
    Button_Ok->setDefault(true);
    Button_Abort->setObjectName(QStringLiteral("Button_Abort"));
    connect(Button_Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button_Abort, &QPushButton::clicked, this, &QDialog::reject);

    // These measurements use the dialog's font, not FontName, so the field's font has no effect on
    // the window size. Multiplying before dividing keeps the rounding loss small: Width 200 with
    // an average letter of 7 gives 350 pixels, and a font height of 16 gives 280.
    const QSize Client(Width * AverageLetterWidth(font()) / 4, 140 * QFontMetrics(font()).height() / 8);
    setFixedSize(Client);
    PlaceControls(Client);
    Memo_TextList->setFocus();
}

QStringList TForm_TextList::Lines() const
{
    // As a text editor counts lines: no text is no line, and a final line
    // break does not start another one.
    QString Text = Memo_TextList->toPlainText();
    // Only one break is removed: "a\nb\n" gives two lines, while "a\n\n" gives "a" and an empty
    // line.
    if (Text.endsWith(QLatin1Char('\n')))
        Text.chop(1);
    return Text.isEmpty() ? QStringList() : Text.split(QLatin1Char('\n'));
}

void TForm_TextList::PlaceControls(QSize Client)
{
    // For a client height of 280 the strip starts at 230 and the text field is 200 high, from 20
    // to 220.
    const int StripTop = Client.height() - ButtonStripHeight;
    Memo_TextList->setGeometry(
        MemoMargin, MemoMargin, Client.width() - 2 * MemoMargin, StripTop - MemoMargin - MemoBottomMargin);
    const int ButtonTop = StripTop + (ButtonStripHeight - Button_Ok->sizeHint().height()) / 2;
    Button_Abort->move(ButtonEdgeDistance, ButtonTop);
    Button_Abort->resize(Button_Abort->sizeHint());
    Button_Ok->resize(Button_Ok->sizeHint());
    // The button must have its final size first, because its left edge is computed back from the
    // right margin.
    Button_Ok->move(Client.width() - ButtonEdgeDistance - Button_Ok->width(), ButtonTop);
}

bool ShowTextListDialog(
    const QString &Caption, QStringList &List, const QString &FontName, bool Editable, bool WordWrap, int Width)
{
    TForm_TextList Form(Caption, List, FontName, Editable, WordWrap, Width, QApplication::activeWindow());
    if (Form.exec() != QDialog::Accepted)
        return false;
    // A read-only dialog closed with "Ok" still returns true but leaves List alone.
    if (Editable)
        List = Form.Lines();
    return true;
}
