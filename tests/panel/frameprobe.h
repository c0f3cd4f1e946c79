#pragma once

#include <QStringList>

class QListWidget;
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
