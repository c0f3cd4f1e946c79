#pragma once

#include <QString>
#include <QStringList>

#include <vector>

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

// A program and its arguments.
struct TCommand
{
    QString Program;
    QStringList Arguments;
};

// Starts every command at once, as RunChild starts one, and waits for all:
// Ok when every one is, the wall time from their start to the end of the
// last, and the largest of their peaks.
TChildCost RunChildrenTogether(const std::vector<TCommand> &Commands);
