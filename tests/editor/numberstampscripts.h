#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Ways through the number stamp as a user goes them, for the counter alone
// and for the dialog driven through its widgets alike. The steps:
//   "open"      the dialog opens (the stamp tool is chosen);
//   "enter N"   the number N is typed into the dialog;
//   "prefix L"  "Prefix" is checked and the letter L chosen;
//   "noprefix"  "Prefix" is unchecked;
//   "ok"        the dialog's "OK";
//   "close"     the dialog's close box;
//   "stamp"     a press of the tool while no number is pending (IncNr),
//               the stamp then showing NrStr;
//   "move"      a press while the number is pending: NrStr only.
struct TStampScript
{
    const char *Name;
    QStringList Steps;
    // NrStr at every "stamp" and "move", in order.
    QStringList Stamps;
    // DoCount at the end.
    bool DoCount;
};

QList<TStampScript> StampScripts();
