/*
 * Creates labels and buttons with a common look, each handed to its Parent, which deletes them as
 * Qt children, and tests whether one widget belongs to another.
 */
#include "framewidgets.h"

#include <QIcon>
#include <QLabel>
#include <QToolButton>

QLabel *CreateStrip(QWidget *Parent, const QString &Text, const QString &StyleSheet, int Height)
{
    auto *Strip = new QLabel(Text, Parent);
    Strip->setAlignment(Qt::AlignCenter);
    Strip->setFixedHeight(Height);
    Strip->setStyleSheet(StyleSheet);
    return Strip;
}

QLabel *CreateNoteLabel(QWidget *Parent, const QString &Text)
{
    auto *Note = new QLabel(Text, Parent);
    Note->setStyleSheet(QStringLiteral("color: blue; font-style: italic;"));
    return Note;
}

QToolButton *CreateSpeedButton(QWidget *Parent, const QIcon &Icon, const QString &Hint, bool Checkable)
{
    auto *Button = new QToolButton(Parent);
    Button->setIcon(Icon);
    Button->setToolTip(Hint);
    Button->setAutoRaise(true);
    Button->setCheckable(Checkable);
    Button->setFixedSize(20, 20);
    return Button;
}

bool LiesWithin(const QWidget &Widget, const QWidget &Outer)
{
    // Starts at Widget itself, so a widget lies within itself. parentWidget also leads out of a
    // separate window, where QWidget::isAncestorOf would stop.
    for (const QWidget *Inner = &Widget; Inner; Inner = Inner->parentWidget())
        if (Inner == &Outer)
            return true;
    return false;
}
