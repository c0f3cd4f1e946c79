/*
 * Holds one plain pointer to the caller's list; installing another changes neither list's lines.
 */
#include "loaderrorlist.h"

namespace {
QStringList *CurrentList = nullptr;
}

QStringList *LoadErrorList()
{
    return CurrentList;
}

void AddToLoadErrorList(const QString &Line)
{
    if (CurrentList)
        CurrentList->append(Line);
}

void SetLoadErrorList(QStringList *List)
{
    CurrentList = List;
}
