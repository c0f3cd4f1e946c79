#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the desktop while it exists: receives every file address
// the program asks the desktop to open. A refusing one acts as a desktop
// without a file manager or launcher: the program's request fails.
class TDesktopOpener : public QObject
{
    Q_OBJECT

public:
    explicit TDesktopOpener(bool Refuses = false);
    ~TDesktopOpener() override;

    QList<QUrl> Opened;

public slots:
    void Open(const QUrl &Url);
};
