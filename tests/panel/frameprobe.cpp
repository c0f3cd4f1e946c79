/*
 * Finds a frame's child widgets by object name, reads their texts and states, and works them by
 * clicks and right clicks, so that tests need only the frame itself. Child ends the program on an
 * unknown name; the checks in ClickRadio and RunCommand only mark the test as failed. The menu
 * functions pick a target widget and pass it to OpenMenuAt, which sends the event and then looks
 * for the visible menu. That menu is still open when it is returned, and RunCommand closes it
 * before it triggers the command.
 */
#include "frameprobe.h"

#include "panel/frame_gslayer.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

QList<QRadioButton *> RadioButtons(const TFrame_GSLayer &Frame)
{
    // The list creates its buttons in list order and hides those it does
    // not need at present.
    QList<QRadioButton *> Buttons = Frame.findChildren<QRadioButton *>();
    // isHidden looks at a button's own flag, so this also works on a frame whose window was never
    // shown.
    Buttons.removeIf([](const QRadioButton *Button) { return Button->isHidden(); });
    return Buttons;
}

// Searches at any depth below Owner. Callers use the result without a null check, because qFatal
// does not return.
QWidget *Child(const QWidget &Owner, const char *Name)
{
    QWidget *Found = Owner.findChild<QWidget *>(QLatin1String(Name));
    if (!Found)
        qFatal("no control %s", Name);
    return Found;
}

// Right-clicks Target at Pos, in Target's coordinates, and returns the
// frame's menu that opened.
QMenu *OpenMenuAt(const TFrame_GSLayer &Frame, QWidget *Target, QPoint Pos)
{
    QContextMenuEvent Event(QContextMenuEvent::Mouse, Pos, Target->mapToGlobal(Pos));
    // sendEvent returns after the event is handled, so a menu popped up by the handler is already
    // visible to the loop below.
    QApplication::sendEvent(Target, &Event);
    // Only menus that descend from the frame are found, and the first visible one wins, so an
    // earlier menu must be closed first.
    for (QMenu *Menu : Frame.findChildren<QMenu *>())
        if (Menu->isVisible())
            return Menu;
    return nullptr;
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
    // With equal texts the first item in list order is clicked.
    for (QRadioButton *Button : RadioButtons(Frame))
        if (Button->text() == Text)
            return Button->click();
    // QFAIL leaves only this function; the calling test runs on, marked as failed.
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
    // Tab 0 is skipped, so entry 0 belongs to tab 1. A visible tab without a caption gives an
    // empty string, which keeps it apart from a hidden one.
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
    // False as well when a widget between the child and Owner is hidden, such as the page of a tab
    // that is not current.
    return Child(Owner, Name)->isVisibleTo(&Owner);
}

bool Hidden(const QWidget &Owner, const char *Name)
{
    return Child(Owner, Name)->isHidden();
}

QMenu *OpenMainlayerMenu(const TFrame_GSLayer &Frame)
{
    auto *Radio = Frame.findChild<QAbstractScrollArea *>(QStringLiteral("RadioGroup_MainLayers"));
    QWidget *Target = Radio->viewport();
    // A real right click on an item lands on its button, so the first unhidden button gets the
    // event; the viewport gets it when there is none.
    for (QRadioButton *Button : Radio->findChildren<QRadioButton *>())
        if (Button->isVisibleTo(Radio)) {
            Target = Button;
            break;
        }
    return OpenMenuAt(Frame, Target, QPoint(4, 4));
}

QMenu *OpenGroupMenu(const TFrame_GSLayer &Frame)
{
    QWidget *Bar = Child(Frame, "Panel_LayerGroup");
    const QPoint Middle = Bar->rect().center();
    // childAt gives null where the bar itself lies bare at its middle.
    QWidget *Target = Bar->childAt(Middle) ? Bar->childAt(Middle) : Bar;
    return OpenMenuAt(Frame, Target, Target->mapFrom(Bar, Middle));
}

QMenu *OpenListMenu(const TFrame_GSLayer &Frame, const char *Name, int Row)
{
    auto *List = qobject_cast<QListWidget *>(Child(Frame, Name));
    QPoint Pos(4, 4);
    if (Row >= 0) {
        List->setCurrentRow(Row);
        // visualItemRect is in viewport coordinates, which is why the event goes to the viewport.
        Pos = List->visualItemRect(List->item(Row)).center();
    }
    return OpenMenuAt(Frame, List->viewport(), Pos);
}

QStringList ItemStates(const QMenu &Menu)
{
    QStringList States;
    for (const QAction *Action : Menu.actions())
        if (!Action->isSeparator())
            States << Action->text() + (Action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    return States;
}

void RunCommand(QMenu *Menu, const QString &Caption)
{
    QVERIFY(Menu);
    for (QAction *Action : Menu->actions())
        if (Action->text() == Caption) {
            QVERIFY(Action->isEnabled());
            // Hidden first, so that the command runs with no popup open, as after a real click.
            Menu->hide();
            Action->trigger();
            return;
        }
    QFAIL(qPrintable("no menu item " + Caption));
}
