#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

// The counter of the editor's number stamp: the number to stamp, a capital
// letter that may go before it, and whether the next stamp counts on. The
// editor keeps one for its window's lifetime (in its number dialog), so that
// all of it lasts while the editor is open. The number is a 64-bit integer
// without further limits: negative numbers are stamped with their minus
// sign, and counting stops at the largest 64-bit number instead of
// overflowing.
class TNumberStamp
{
public:
    qint64 Number() const { return FNumber; }
    void SetNumber(qint64 Number) { FNumber = Number; }

    // "Prefix" is checked: the letter goes before the number.
    bool PrefixChecked() const { return FPrefixChecked; }
    void SetPrefixChecked(bool Checked) { FPrefixChecked = Checked; }
    // The letter chosen in the dialog, "A" at start; kept while unchecked.
    QChar PrefixLetter() const { return FPrefixLetter; }
    void SetPrefixLetter(QChar Letter) { FPrefixLetter = Letter; }

    // The next IncNr advances the number: false at start and after "OK".
    bool DoCount() const { return FDoCount; }

    // The dialog opens: the number starts again at 1.
    void StartEntry() { FNumber = 1; }
    // The dialog's "OK": the next stamp shows the number as entered.
    void Confirm() { FDoCount = false; }

    // A stamp starts while no number is pending: the number goes on by one,
    // except for the first stamp after "OK", which only arms the counting.
    void IncNr();
    // The text to stamp: the number in decimal after the letter, when
    // "Prefix" is checked; a text of one character gets a blank on each side.
    QString NrStr() const;

private:
    qint64 FNumber = 1;
    bool FPrefixChecked = false;
    QChar FPrefixLetter = QLatin1Char('A');
    bool FDoCount = false;
};
