#pragma once

#include <QString>
#include <QStringList>

// The message boxes of one load: a map's, or the spots of a main layer's
// when it is selected. A damaged map can bring hundreds of them, each to
// be clicked: the first few of a load are shown one by one, the box of the
// next one also asks whether the rest should be collected, and with "Yes"
// every message after it in that load is collected and shown in one list
// at the end of the load. With "No" every message keeps its box. Without a
// user (dialogseam.h) nothing is asked and every message is shown.

// Marks a load for its lifetime. Loads do not nest: an inner scope joins
// the one already running, and what it collects belongs to that one.
class TLoadMessageScope
{
public:
    TLoadMessageScope();
    ~TLoadMessageScope();

    TLoadMessageScope(const TLoadMessageScope &) = delete;
    TLoadMessageScope &operator=(const TLoadMessageScope &) = delete;

    // The messages collected so far, handed over to the caller; empty for
    // an inner scope.
    QStringList TakeCollected();
    // Shows the messages collected so far, if any, in the "ErrorLog" text
    // list and forgets them; an inner scope shows nothing.
    void ShowCollected();

private:
    bool FOuter;
};

// How many boxes a load shows before it offers to collect the rest.
constexpr int LoadMessageBoxesBeforeQuestion = 3;

// An information box with Text; during a load as described above.
void ShowLoadMessage(const QString &Text);
