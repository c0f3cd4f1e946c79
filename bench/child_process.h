#pragma once

#include <QString>
#include <QStringList>

// What one finished child process cost: its wall time and the peak of its
// resident memory, as the kernel counted them for that process alone.
struct TChildCost
{
    bool Ok = false; // started, and exited normally with status 0
    double Seconds = 0;
    double PeakBytes = 0; // ru_maxrss of the child
};

// Runs Program with Arguments, its standard output sent to /dev/null and
// its standard error passed on, and waits for it.
TChildCost RunChild(const QString &Program, const QStringList &Arguments);
