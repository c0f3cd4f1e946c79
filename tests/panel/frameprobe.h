#pragma once

#include <QStringList>

class QListWidget;
class QMenu;
class QRadioButton;
class QWidget;
class TFrame_GSLayer;

// Reads and works a layer-group frame's controls as a user sees them.

// The radio items' texts in list order.
QStringList RadioTexts(const TFrame_GSLayer &Frame);
// The checked radio item's text; "-" when none is checked.
QString CheckedText(const TFrame_GSLayer &Frame);
// Clicks the radio item Text; fails the test when there is none.
void ClickRadio(const TFrame_GSLayer &Frame, const QString &Text);
// The texts of the list named Name ("ListBox_Pics", ...), in list order.
QStringList ListTexts(const TFrame_GSLayer &Frame, const char *Name);
// The captions of the tabs after the first, each "-" when the tab is hidden.
QStringList TabCaptions(const TFrame_GSLayer &Frame);
// Clicks the button named Name.
void ClickButton(const QWidget &Owner, const char *Name);
// Whether the child named Name would be seen with Owner shown.
bool Shown(const QWidget &Owner, const char *Name);
// Whether the child named Name was hidden itself (not only by a hidden tab).
bool Hidden(const QWidget &Owner, const char *Name);
// Right-clicks the radio list on its first item, or the empty list, and
// returns the menu that opened.
QMenu *OpenMainlayerMenu(const TFrame_GSLayer &Frame);
// Right-clicks the middle of the title bar and returns the menu that opened.
QMenu *OpenGroupMenu(const TFrame_GSLayer &Frame);
// Right-clicks the list named Name on its item Row, which it selects first,
// or near its top left corner when Row is -1, and returns the menu that opened.
QMenu *OpenListMenu(const TFrame_GSLayer &Frame, const char *Name, int Row = -1);
// The menu's item texts in order, each disabled one followed by " (off)".
QStringList ItemStates(const QMenu &Menu);
// Closes the menu and runs its command Caption; fails the test when the menu
// did not open or the command is missing or disabled.
void RunCommand(QMenu *Menu, const QString &Caption);
