#include "frameprobe.h"

#include "panel/frame_gslayer.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

QList<QRadioButton *> RadioButtons(const TFrame_GSLayer &Frame)
{
    // The list creates its buttons in list order and hides those it does
    // not need at present.
    QList<QRadioButton *> Buttons = Frame.findChildren<QRadioButton *>();
    Buttons.removeIf([](const QRadioButton *Button) { return Button->isHidden(); });
    return Buttons;
}

QWidget *Child(const QWidget &Owner, const char *Name)
{
    QWidget *Found = Owner.findChild<QWidget *>(QLatin1String(Name));
    if (!Found)
        qFatal("no control %s", Name);
    return Found;
}

} // namespace

QStringList RadioTexts(const TFrame_GSLayer &Frame)
{
    QStringList Texts;
    for (const QRadioButton *Button : RadioButtons(Frame))
        Texts.append(Button->text());
    return Texts;
}

QString CheckedText(const TFrame_GSLayer &Frame)
{
    for (const QRadioButton *Button : RadioButtons(Frame))
        if (Button->isChecked())
            return Button->text();
    return QStringLiteral("-");
}

void ClickRadio(const TFrame_GSLayer &Frame, const QString &Text)
{
    for (QRadioButton *Button : RadioButtons(Frame))
        if (Button->text() == Text)
            return Button->click();
    QFAIL(qPrintable(QStringLiteral("no radio item ") + Text));
}

QStringList ListTexts(const TFrame_GSLayer &Frame, const char *Name)
{
    const auto *List = qobject_cast<QListWidget *>(Child(Frame, Name));
    QStringList Texts;
    for (int I = 0; I < List->count(); ++I)
        Texts.append(List->item(I)->text());
    return Texts;
}

QStringList TabCaptions(const TFrame_GSLayer &Frame)
{
    const auto *Tabs = qobject_cast<QTabWidget *>(Child(Frame, "PageControl_Main"));
    QStringList Captions;
    for (int I = 1; I < Tabs->count(); ++I)
        Captions.append(Tabs->isTabVisible(I) ? Tabs->tabText(I) : QStringLiteral("-"));
    return Captions;
}

void ClickButton(const QWidget &Owner, const char *Name)
{
    qobject_cast<QAbstractButton *>(Child(Owner, Name))->click();
}

bool Shown(const QWidget &Owner, const char *Name)
{
    return Child(Owner, Name)->isVisibleTo(&Owner);
}

bool Hidden(const QWidget &Owner, const char *Name)
{
    return Child(Owner, Name)->isHidden();
}
