#pragma once

#include <QString>

class QIcon;
class QLabel;
class QToolButton;
class QWidget;

// Small building blocks of the layer-group frames.

// A one-line strip of Height pixels with centred text, styled by StyleSheet.
QLabel *CreateStrip(QWidget *Parent, const QString &Text, const QString &StyleSheet, int Height = 20);
// A note under a list: blue italic text.
QLabel *CreateNoteLabel(QWidget *Parent, const QString &Text);
// A flat button with a picture and a hint; Checkable makes it a two-state
// button that can be released.
QToolButton *CreateSpeedButton(QWidget *Parent, const QIcon &Icon, const QString &Hint, bool Checkable = false);

// True when Widget is Outer or lies inside it, also in a window of its own
// such as a drop-down list or a menu.
bool LiesWithin(const QWidget &Widget, const QWidget &Outer);

// Widget with its object name set to Name, the control's name in the program.
template <class TWidget> TWidget *Named(TWidget *Widget, const char *Name)
{
    Widget->setObjectName(QLatin1String(Name));
    return Widget;
}
